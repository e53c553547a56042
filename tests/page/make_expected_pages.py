#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
"""Writes the expected pages of the page tests (tests/page/data/*.html) from the page lines below.

The lines are the page's documented text, kept here readable; the program's own output never goes
into them, so a fault of the generator cannot slip into its expected pages. Run it on purpose only,
when a page line itself changes, and review the result with `git diff tests/page/data` (see
tests/page/README.md for the diff driver that shows the pages as text):

    python3 tests/page/make_expected_pages.py

The pages are written in windows-1251 with CR LF line ends. The generator line carries VERSION, a
stand-in that the tests replace by the build's version, so that a new version changes no page here;
the credit link is the build's default, read from the top CMakeLists.txt, and the date lines carry the
fixed date of expected_page.h (fixedLongDate): the tests put the build's link and today's date in place.
"""

import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = pathlib.Path(__file__).resolve().parent / "data"

FIXED_LONG_DATE = "20 декабря 2026 г."
VERSION = "@programVersion@"
DEFAULT_TITLE = "Kelvane® Orvanta"
THREE_ENTRIES = ["cat.jpg", "dog photo.gif", "фото.bmp"]


def default_credit_link():
    """The default credit link, as the build header gets it."""
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r'set\(creditLinkAddress "([^"]*)" CACHE', text).group(1)


def head(version, title, sound, open_alert):
    lines = [
        "<html>",
        "<head>",
        '<meta http-equiv="Content-Type" content="text/html; charset=windows-1251">',
        f'<meta name="GENERATOR" content="Kelvane® Orvanta v{version}">',
        f"<title>{title}</title>",
    ]
    if sound:
        lines.append(f'<bgsound src="{sound}" loop="-1">')
    if open_alert:
        lines += ['<SCRIPT LANGUAGE="JavaScript">', f'alert("{open_alert}");', "</SCRIPT>"]
    lines.append("</head>")
    return lines


def scrolling_status(text):
    # Two lines end in a space.
    return f"""<SCRIPT LANGUAGE="JavaScript">
var yourtext = "*{text}*";
var wedge1="                        ";
var wedge2="                        ";
var message1=wedge1+yourtext+wedge2;
var dir = "lside";
var speed = 90;
function bouncey() {{
if (dir == "lside") {{
message2=message1.substring(2,message1.length)+"  ";
window.status=message2;
setTimeout("bouncey();",speed);
message1=message2;
if (message1.substring(0,1) == "*") {{
dir="rside";
}}
}}
else {{
message2="  "+message1.substring(0,message1.length-2);
window.status=message2;
setTimeout("bouncey();",speed);
message1=message2;
if (message1.substring(message1.length-1,message1.length) == "*") {{\x20
dir="lside";
}}
}}
}}
</SCRIPT>""".split("\n")


def fixed_status(text):
    return ['<SCRIPT LANGUAGE="JavaScript">', f'window.defaultStatus="{text}";', "</SCRIPT>"]


CHOOSER_COLOURS = [
    ("408080", "Cool Green"), ("C0C0C0", "Cool Grey"), ("730200", "DarkRed"), ("231800", "Brown"),
    ("044302", "DarkGreen"), ("0D09A3", "Dark Blue"), ("808040", "Avocado"), ("800080", "Purple"),
    ("444444", "Gray"), ("FF0400", "Red"), ("EFE800", "Yellow"), ("05EF00", "Green"), ("0206FF", "Blue"),
    ("AE08EF", "Violet"), ("FF80FF", "Pink"), ("FFCCCC", "Peach"), ("FFCC99", "Orange"),
    ("000080", "Darker Blue"), ("A6BEFF", "Light Blue"), ("808080", "Dark Grey"), ("D5CCBB", "Tan"),
    ("FBFF73", "Light Yellow"), ("7CFF7D", "LightGreen"), ("DDDDDD", "LightGray"),
]


def colour_chooser():
    lines = [
        '<SCRIPT LANGUAGE="JavaScript">',
        'document.write("<left>");',
        'document.write("<FORM NAME=\\"BGColorForm\\">");',
        'document.write("<select name=\\"schemesel\\" onChange=\\"document.bgColor = '
        'this.options[selectedIndex].value\\">");',
    ]
    for i, (code, name) in enumerate(CHOOSER_COLOURS):
        selected = "selected" if i == 0 else ""
        lines.append(f'document.write("<OPTION value=\\"{code}\\" {selected}>{name}");')
    lines += ['document.write("</select>");', 'document.write("</FORM>");', 'document.write("</left>");',
              "</SCRIPT>"]
    return lines


def right_click(alert):
    # One line ends in a space.
    return f"""<SCRIPT LANGUAGE="JavaScript">
function right(e) {{
if (navigator.appName == "Netscape" &&\x20
(e.which == 3 || e.which == 2))
return false;
else if (navigator.appName == "Microsoft Internet Explorer" &&
(event.button == 2 || event.button == 3))
{{
alert ("{alert}");
return false;
}}
return true;
}}
document.onmousedown=right;
if (document.layers) window.captureEvents(Event.MOUSEDOWN);
window.onmousedown=right;
document.oncontextmenu=right;
</SCRIPT>""".split("\n")


def body_tag(p):
    onload = 'onLoad="bouncey()"' if p["scrolling"] else ""
    if p["background"]:
        ground = f'background="{p["background"]}" bgproperties="fixed"'
    else:
        ground = f'bgcolor="#{p["back"]}" style="color:#{p["text"]}"'
    links = " ".join(f'{kind}="#{p["text"]}"' for kind in ("link", "vlink", "alink"))
    unload = f"onUnload=\"window.alert('{p['close_alert']}')\";" if p["close_alert"] else ""
    return f"<body {onload} {ground} {links}; {unload}>"


def wavy_title(title):
    return f"""<table border="0" width="100%" cellspacing="0" cellpadding="0">
<tr>
<td width="100%" valign="middle" align="center">
<SCRIPT LANGUAGE="JavaScript">
var fs=1
var direction="right"
function rollertext(whichone){{
var thetext=whichone
for (i=0;i<thetext.length;i++){{
document.write(thetext.charAt(i).fontsize(fs))
if (fs<7&&direction=="right")
fs++
else if (fs==7){{
direction="left"
fs--
}}
else if (fs==1){{
direction="right"
fs++
}}
else if (fs>1&&direction=="left")
fs--
}}
}}
rollertext("{title}")
</SCRIPT>
</td>
</tr>
</table>""".split("\n")


def shadow_title(title):
    return [
        '<div align="center" style="width:100%; font-size:26; filter:Shadow(color=#888888, direction=45)">',
        title,
        "</div>",
    ]


def title_lines(p):
    date = [f'<p align="center"><b><font size="3">{FIXED_LONG_DATE}</font></b></p>'] if p["date"] else []
    lines = []
    if p["wavy"]:
        lines += wavy_title(p["title"]) + date
    if p["shadow"]:
        lines += shadow_title(p["title"]) + date
    if not p["wavy"] and not p["shadow"]:
        lines += [f'<p align="center"><b><font size="5">{p["title"]}</font></b><br>'] + date
    return lines


def entry_line(p, name):
    if p["links"]:
        return f'<p align="center"><a href="{name}">{name}</a>'
    if p["size"]:
        width, height = p["size"]
        return (f'<p align="center"><a href="{name}"><img border="0" src="{name}" width="{width}" '
                f'height="{height}" alt="{name}"></a></p>')
    return f'<p align="center"><img border="0" src="{name}" alt="{name}"></p>'


def page(version, credit, **options):
    p = dict(title=DEFAULT_TITLE, entries=THREE_ENTRIES, sound="", open_alert="", scrolling="",
             fixed_status="", chooser=False, right_click="", new_window=False, background="",
             back="FFFFFF", text="000000", close_alert="", wavy=False, shadow=False, date=False,
             links=False, size=None)
    unknown = set(options) - set(p)
    assert not unknown, unknown
    p.update(options)
    rule = f'<hr width="98%" color="#{p["text"]}" size="1">'
    lines = head(version, p["title"], p["sound"], p["open_alert"])
    if p["scrolling"]:
        lines += scrolling_status(p["scrolling"])
    if p["fixed_status"]:
        lines += fixed_status(p["fixed_status"])
    if p["chooser"]:
        lines += colour_chooser()
    if p["right_click"]:
        lines += right_click(p["right_click"])
    if p["new_window"]:
        lines.append('<base target="_blank">')
    lines.append(body_tag(p))
    lines += title_lines(p)
    lines.append(rule)
    lines += [entry_line(p, name) for name in p["entries"]]
    lines += [
        "</p>",
        rule,
        '<p align="center"><font size="1">Создано с помощью программы<br></font>'
        f'<a href="{credit}" target="_blank"><font size="1">&quot;Orvanta&quot;</a></font></p>',
        "</body>",
        "</html>",
    ]
    return "".join(line + "\r\n" for line in lines).encode("windows-1251")


# Each expected page and the options it is written with; the rest stay at their defaults.
PAGES = {
    "defaults_empty": dict(entries=[]),
    "defaults_three_images": dict(),
    "date_plain": dict(entries=[], date=True),
    "background_picture": dict(entries=[], background="sky.jpg", text="336699"),
    "background_chooser": dict(entries=[], background="sky.jpg", chooser=True),
    "background_sound": dict(entries=[], sound="music.mid"),
    "close_alert": dict(entries=[], close_alert="До свидания!"),
    "colour_chooser": dict(entries=[], chooser=True),
    "colours": dict(entries=[], back="000080", text="FFFF00"),
    "custom_size": dict(size=(160, 120)),
    "date_shadow": dict(entries=[], shadow=True, date=True),
    "date_wavy": dict(entries=[], wavy=True, date=True),
    "fixed_status": dict(entries=[], fixed_status=DEFAULT_TITLE),
    "links_and_size": dict(links=True, size=(160, 120)),
    "links_new_window": dict(entries=[], new_window=True),
    "names_as_links": dict(links=True),
    "open_alert": dict(entries=[], open_alert="Добро пожаловать!"),
    "right_click": dict(entries=[], right_click="Не копировать!"),
    "scrolling_fixed": dict(entries=[], scrolling=DEFAULT_TITLE, fixed_status=DEFAULT_TITLE),
    "scrolling_status": dict(entries=[], scrolling=DEFAULT_TITLE),
    "shadow_title": dict(entries=[], shadow=True),
    "wavy_shadow_date": dict(entries=[], wavy=True, shadow=True, date=True),
    "wavy_title": dict(entries=[], wavy=True),
    "everything": dict(title="Моя галерея", sound="music.mid", open_alert="Добро пожаловать!",
                       scrolling="Смотрите!", fixed_status="Смотрите!", chooser=True,
                       right_click="Не копировать!", new_window=True, background="sky.jpg", text="336699",
                       close_alert="До свидания!", wavy=True, shadow=True, date=True, links=True),
}


def main():
    version, credit = VERSION, default_credit_link()
    for name, options in PAGES.items():
        (DATA / f"{name}.html").write_bytes(page(version, credit, **options))
    print(f"wrote {len(PAGES)} pages into {DATA.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
