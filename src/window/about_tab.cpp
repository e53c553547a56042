// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/about_tab.h"

#include "build_config.h"
#include "platform/shell.h"
#include "window/controls.h"
#include "window/etched_line.h"
#include "window/link_label.h"
#include "window/object_names.h"
#include "window/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

namespace {

// Lays out the page in fixed places given in twips and hands a clicked link's target to the shell.
// build() puts the labels, rules and links on the tab's frame; a click on a link then runs
// openWebSite() or writeMail(). versionCaption() serves both the version label and the mail's
// subject, so the two agree.
QLabel *addTextLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    QLabel *label = addLabel(parent, name, text, place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void setTextColour(QLabel *label, const QColor &colour)
{
    // Only WindowText, the role a label draws its text with, changes; the copy keeps the label's
    // other colours.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A link sized to its text and centred where its place is centred.
LinkLabel *addLink(QWidget *parent, const char *name, const QString &text, const QString &tip,
                   const QRect &place)
{
    auto *link = new LinkLabel(text, parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setToolTip(tip);
    const QSize size = link->sizeHint();
    // The place is a minimum: a text that needs more room enlarges the link.
    const int width = qMax(place.width(), size.width());
    const int height = qMax(place.height(), size.height());
    // Extra width goes to both sides, extra height downwards. QRect::center() rounds down for an
    // even width, hence the 1: a place at x 100, 90 wide, has its centre at 144, so a link 120
    // wide starts at 144 - 60 + 1 = 85, 15 out on either side.
    link->setGeometry(place.center().x() - width / 2 + 1, place.top(), width, height);
    return link;
}

} // namespace

// The shell is kept by reference, so it must outlive the tab.
AboutTab::AboutTab(platform::Shell &shell, QWidget *parent)
    : TabPage(objectName::aboutFrame, parent), m_shell(shell)
{
}

// To be called once, as each call adds another set of children. The frame owns them as their Qt
// parent, so nothing here deletes them.
void AboutTab::build()
{
    QFrame *page = frame();

    auto *image = new QLabel(page);
    image->setObjectName(QLatin1String(objectName::programIcon));
    image->setPixmap(QPixmap(QStringLiteral(":/icons/orvanta-32.png")));
    image->setGeometry(twipsRect(600, 360, 480, 480));

    // This label starts at x 480, y 600 and so runs across the icon, which reaches from 600 to
    // 1080 across and down to 840. Made later, it lies above the icon, hence the translucent
    // background.
    QLabel *version =
        addTextLabel(page, objectName::versionLabel, versionCaption(), twipsRect(480, 600, 4905, 315));
    QFont bold;
    bold.setBold(true);
    bold.setPixelSize(15);
    version->setFont(bold);
    version->setAttribute(Qt::WA_TranslucentBackground);
    setTextColour(version, QColor(0x00, 0x00, 0x80));

    EtchedLine::placeRule(page, objectName::aboutTopRuleDark, objectName::aboutTopRuleLight, 360, 5400, 960);

    addTextLabel(
        page, objectName::description,
        QStringLiteral("Программа для моментального создания HTML документов с возможностью вставки "
                       "графики, архивов, файлов мультимедиа, текстовых файлов и прочих документов. Есть "
                       "функции использования различных спецэффектов."),
        twipsRect(360, 1080, 4995, 855));
    QLabel *advert =
        addTextLabel(page, objectName::advertisersNote,
                     QStringLiteral("Если Вы хотите разместить рекламу или баннер в данной программе, со "
                                    "своими предложениями обращайтесь на электронный адрес автора. Все "
                                    "подробности на сайте программы."),
                     twipsRect(480, 1920, 4695, 855));
    setTextColour(advert, QColor(0x80, 0x00, 0x00));

    addTextLabel(page, objectName::rightsLine, QStringLiteral("© Kelvane®. Все права защищены."),
                 twipsRect(480, 2805, 4905, 195));
    addTextLabel(page, objectName::makerLine, QStringLiteral("Автор программы: Kelvane®"),
                 twipsRect(480, 3015, 4905, 195));

    // The constant shown here is also the one openWebSite() opens, so text and target stay the
    // same.
    LinkLabel *web =
        addLink(page, objectName::webLink, QString::fromUtf8(build::makerWebAddress),
                QStringLiteral(" Посетите сайт программы!!! "), twipsRect(2205, 3285, 1335, 195));
    connect(web, &LinkLabel::clicked, this, &AboutTab::openWebSite);
    LinkLabel *mail = addLink(page, objectName::mailLink,
                              QStringLiteral("e-mail: ") + QString::fromUtf8(build::makerMailAddress),
                              QStringLiteral(" Пишите!!! "), twipsRect(2130, 3480, 1470, 195));
    connect(mail, &LinkLabel::clicked, this, &AboutTab::writeMail);

    addTextLabel(page, objectName::termsLine, QStringLiteral("Бесплатно"), twipsRect(480, 3750, 4905, 195));

    EtchedLine::placeRule(page, objectName::aboutBottomRuleDark, objectName::aboutBottomRuleLight, 360, 5400,
                          4080);
}

QString AboutTab::versionCaption()
{
    // Each arg() fills the lowest marker left, so the order of the calls matters: 1, 2 and 3 give
    // "Orvanta v1.2.3".
    return QStringLiteral("Orvanta v%1.%2.%3")
        .arg(build::programVersionMajor)
        .arg(build::programVersionMinor)
        .arg(build::programVersionRevision);
}

QString AboutTab::mailTarget()
{
    return QStringLiteral("mailto:") + QString::fromUtf8(build::makerMailAddress) +
           QStringLiteral("?Subject=") + versionCaption();
}

// The button passed in is not looked at, so the list is empty for null too.
QList<QWidget *> AboutTab::focusOrder(QWidget *) const
{
    return {};
}

void AboutTab::openWebSite()
{
    m_shell.open(QString::fromUtf8(build::makerWebAddress));
}

void AboutTab::writeMail()
{
    m_shell.open(mailTarget());
}
