# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Entry point of the project: `make run`, `make test`, `make install` and `make deb` set up what they need on
# Debian 12. Every build tree is a preset of CMakePresets.json (run, test, tsan, fuzz, bench, windows),
# configured and built in build/<preset>.

# Sub-makes (CMake's among them) print no Entering/Leaving directory lines.
MAKEFLAGS += --no-print-directory

JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE       ?= cmake
CTEST       ?= ctest
PREFIX      ?= /usr/local

# The build trees of the presets.
RUN_DIR     := build/run
BUILD_DIR   := build/test
FUZZ_DIR    := build/fuzz
BENCH_DIR   := build/bench
WINDOWS_DIR := build/windows
# What each step of `make test` found, for the summary at its end (tools/test_report.py).
REPORT_DIR  := build/report

# Debian packages, by what needs them: each target installs the lists it uses and no more.
# Building the program: the compiler and the Build-Depends of debian/control, which name them once for
# both builds (libxkbcommon-dev because Qt Gui's CMake files report it missing otherwise).
BUILD_PACKAGES     := build-essential $(shell tools/build_depends.sh)
# Running the window: Qt's platform plugins, Qt's own texts in Russian and the window's fonts.
RUN_PACKAGES       := qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2
# The Debian package: its build tools and its checker.
DEB_PACKAGES       := debhelper dpkg-dev fakeroot lintian
# A virtual screen and pictures of it, for a machine without a display.
OFFSCREEN_PACKAGES := xvfb xauth x11-utils imagemagick
# The tests: the fuzz build (clang), the browser tests (chromium, node), the checks of the desktop files
# and of the man pages, the FUSE file system of the hang test, the format check (clang-format-14) and
# the summary of the run (python3); the Debian package's tools as well, since the tests check the package.
TEST_PACKAGES      := clang libclang-rt-14-dev chromium nodejs npm appstream desktop-file-utils groff-base \
                      libfuse3-dev fuse3 clang-format-14 python3
# The benchmarks.
BENCH_PACKAGES     := libbenchmark-dev python3
# The Windows cross-build: the cross-compiler, the tools that fetch and build Qt's source, Wine and its
# Windows fonts, the setup program's compiler and the icon's tools (the host's Qt, its Russian texts and
# the virtual screen come from the lists above).
WINDOWS_PACKAGES   := g++-mingw-w64-x86-64-posix ninja-build dpkg-dev xz-utils wine64 fonts-wine nsis icoutils
# Drawing the program icon's PNG sizes from its SVG.
ICON_PACKAGES      := librsvg2-bin
# Formatting the sources.
FORMAT_PACKAGES    := clang-format-14

GOAL          = $(or $(MAKECMDGOALS),all)
NEED          = tools/need_packages.sh
BUILD_NEED    = "to build Orvanta: $(BUILD_PACKAGES)"
RUN_NEED      = "to run the window: $(RUN_PACKAGES)"
OFFSCREEN_NEED = "for a virtual screen and its pictures: $(OFFSCREEN_PACKAGES)"
TEST_NEED     = "to run the tests: $(TEST_PACKAGES)" "to build the package the tests check: $(DEB_PACKAGES)"

.PHONY: all deps deps-build deps-run deps-offscreen deps-test deps-bench deps-deb configure build test run \
        run-offscreen run-build check-display install uninstall deb deb-test bench clean node-deps fuzz tsan screenshot \
        icons format dev-setup windows-deps windows-qt windows test-windows screenshot-windows

all: build

# Every package of every target, for a developer's machine.
deps:
	@$(NEED) $(GOAL) $(BUILD_NEED) $(RUN_NEED) $(OFFSCREEN_NEED) $(TEST_NEED) \
	  "for the benchmarks: $(BENCH_PACKAGES)" "to build the Debian package: $(DEB_PACKAGES)" \
	  "to draw the icons: $(ICON_PACKAGES)" \
	  $(if $(strip $(WINDOWS_PACKAGES)),"for the Windows build: $(WINDOWS_PACKAGES)")
deps-build:
	@$(NEED) $(if $(DESTDIR),--no-sudo) $(GOAL) $(BUILD_NEED)
deps-run:
	@$(NEED) $(GOAL) $(BUILD_NEED) $(RUN_NEED)
deps-offscreen:
	@$(NEED) $(GOAL) $(BUILD_NEED) $(RUN_NEED) $(OFFSCREEN_NEED)
deps-test:
	@$(NEED) $(GOAL) $(BUILD_NEED) $(RUN_NEED) $(OFFSCREEN_NEED) $(TEST_NEED)
deps-bench:
	@$(NEED) $(GOAL) $(BUILD_NEED) $(RUN_NEED) "for the benchmarks: $(BENCH_PACKAGES)"
deps-deb:
	@$(NEED) $(GOAL) $(BUILD_NEED) "to build the Debian package: $(DEB_PACKAGES)"

configure: deps-test
	$(CMAKE) --preset test

build: configure
	$(CMAKE) --build --preset test -j $(JOBS)

# The fuzz run and the Debian package come first, so CTest checks the package too; the ThreadSanitizer
# run follows the AddressSanitizer build's tests. Every step runs even when one before it failed, and the
# last line sums up all of them, with the skipped tests and their reasons above it.
test: build node-deps
	@rm -rf $(REPORT_DIR) && mkdir -p $(REPORT_DIR)
	@status=0; \
	$(MAKE) fuzz FUZZ_REPORT=$(CURDIR)/$(REPORT_DIR)/fuzz || status=1; \
	$(MAKE) deb DEB_REPORT=$(CURDIR)/$(REPORT_DIR)/package || status=1; \
	echo "$(CTEST) --preset test -j $(JOBS)"; \
	$(CTEST) --preset test -j $(JOBS) --output-junit $(CURDIR)/$(REPORT_DIR)/ctest.xml \
	  --test-output-size-passed 1048576 || status=1; \
	$(MAKE) tsan TSAN_REPORT=$(CURDIR)/$(REPORT_DIR)/tsan.xml || status=1; \
	python3 tools/test_report.py $(REPORT_DIR) || status=1; \
	exit $$status

# The tests labelled `tsan` (the folder reader's thread and the window that drives it) in a
# ThreadSanitizer build of their own; Qt's own reports are suppressed in tests/tsan.supp.
TSAN_REPORT ?=
tsan: deps-test
	$(CMAKE) --preset tsan
	$(CMAKE) --build --preset tsan -j $(JOBS)
	$(CTEST) --preset tsan -j $(JOBS) \
	  $(if $(TSAN_REPORT),--output-junit $(TSAN_REPORT) --test-output-size-passed 1048576)

# Node packages of the browser tests, installed from the committed lock file when they are missing
# or the lock file changed since the last install; npm's own output goes to build/npm.log.
NODE_DIR := tests/browser
node-deps: deps-test
	@if [ ! -f $(NODE_DIR)/node_modules/.orvanta-installed ] || \
	     [ $(NODE_DIR)/package-lock.json -nt $(NODE_DIR)/node_modules/.orvanta-installed ]; then \
	  echo "make node-deps: npm ci in $(NODE_DIR): playwright-core for the browser tests (log: build/npm.log)"; \
	  mkdir -p build; \
	  (cd $(NODE_DIR) && npm ci --no-audit --no-fund && touch node_modules/.orvanta-installed) \
	    >build/npm.log 2>&1 </dev/null || { tail -n 40 build/npm.log; echo "make node-deps: npm ci failed"; exit 1; }; \
	fi

# Every libFuzzer target for FUZZ_TIME seconds, in a clang build of its own (tools/fuzz.sh); a crash
# fails the run and its input is kept in build/fuzz/crashes/.
FUZZ_TIME   ?= 20
FUZZ_REPORT ?=
fuzz: deps-test
	$(CMAKE) --preset fuzz
	$(CMAKE) --build --preset fuzz -j $(JOBS)
	tools/fuzz.sh $(FUZZ_DIR) $(FUZZ_TIME) $(FUZZ_REPORT)

# The program alone, as it is run and installed.
run-build:
	$(CMAKE) --preset run -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	$(CMAKE) --build --preset run -j $(JOBS)

run: check-display deps-run run-build
	$(RUN_DIR)/src/app/orvanta

check-display:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set); on a machine" \
	       "without a screen, make run-offscreen starts Orvanta under Xvfb and saves a screenshot."; \
	  exit 1; \
	fi

# The program on a virtual screen, for a machine without one: the picture of its window is saved.
run-offscreen: deps-offscreen run-build
	tools/screenshot.sh $(RUN_DIR)/src/app/orvanta $(RUN_DIR)/screenshot.png

# Into PREFIX (/usr/local), or under DESTDIR for a staged install; stripped. sudo is used only for a
# PREFIX the user may not write, and never with DESTDIR. tools/install.sh keeps the files it wrote and
# the folders it made, for uninstall.
install: deps-build run-build
	@DESTDIR="$(DESTDIR)" tools/install.sh $(RUN_DIR) $(PREFIX)

# Removes every file the last `make install` wrote, DESTDIR or not, as its manifest lists them, and
# the folders that install made, where they are empty now.
uninstall:
	@manifest=$(RUN_DIR)/installed_files.txt; \
	if [ ! -s "$$manifest" ]; then echo "make uninstall: $$manifest is missing: nothing was installed from $(RUN_DIR)."; exit 1; fi; \
	tools/with_write_access.sh uninstall "$$(dirname "$$(head -n 1 "$$manifest")")" \
	  tools/uninstall_manifest.sh "$$manifest" $(RUN_DIR)/installed_folders.txt

# The Debian package, built by dpkg-buildpackage in a copy of the tree; lintian checks it. Before the
# changelog has an entry for the version of project(), the copy gets one for a snapshot of it
# (tools/deb_version.sh). Its debug symbols package goes into build/deb/debug/, out of the way of
# `apt install ./build/deb/*.deb`.
DEB_DIR    ?= build/deb
DEB_REPORT ?=
deb: deps-deb
	@rm -rf $(DEB_DIR) && mkdir -p $(DEB_DIR)/orvanta $(DEB_DIR)/debug
	@tar -c --exclude=./build --exclude=./.git --exclude=node_modules . | tar -x -C $(DEB_DIR)/orvanta
	@tools/deb_version.sh --entry $(DEB_DIR)/orvanta/debian/changelog
	@echo "make deb: dpkg-buildpackage in $(DEB_DIR)/orvanta (log: $(DEB_DIR)/build.log)"
	@tell() { if [ -n "$(DEB_REPORT)" ]; then echo "$$2" >"$(DEB_REPORT).$$1"; fi; }; \
	(cd $(DEB_DIR)/orvanta && DEB_BUILD_OPTIONS="parallel=$(JOBS)" dpkg-buildpackage -us -uc -b) \
	  >$(DEB_DIR)/build.log 2>&1 </dev/null || { tail -n 60 $(DEB_DIR)/build.log; \
	    echo "make deb: dpkg-buildpackage failed"; tell failed "package: dpkg-buildpackage failed"; exit 1; }; \
	for f in $(DEB_DIR)/orvanta-dbgsym_*; do if [ -e "$$f" ]; then mv "$$f" $(DEB_DIR)/debug/; fi; done; \
	deb=$(DEB_DIR)/orvanta_$$(tools/deb_version.sh)_$$(dpkg-architecture -q DEB_HOST_ARCH).deb; \
	echo "make deb: lintian $$deb"; \
	if lintian --allow-root --fail-on error,warning "$$deb"; then \
	  echo "make deb: wrote $$deb"; tell txt "package: $${deb##*/} built, lintian clean"; \
	else \
	  tell failed "package: lintian failed on $${deb##*/}"; exit 1; \
	fi

# The package built again and checked as it installs, without the rest of the tests.
deb-test: configure deb
	$(CMAKE) --build --preset test -j $(JOBS)
	$(CTEST) --preset test -R '^packag'

# Speed and memory on large folders beside the durable floor, ls and a bare window, in a Release build of its own.
BENCH_ARGS ?=
bench: deps-bench
	$(CMAKE) --preset bench
	$(CMAKE) --build --preset bench -j $(JOBS)
	python3 bench/run.py --build-dir $(BENCH_DIR) $(BENCH_ARGS)

# The README's picture of the window, taken under Xvfb.
screenshot: deps-offscreen run-build
	tools/screenshot.sh $(RUN_DIR)/src/app/orvanta docs/screenshot.png

# The program icon at every size, rendered from resources/icons/orvanta.svg.
icons:
	@$(NEED) $(GOAL) "to draw the icons: $(ICON_PACKAGES)"
	tools/make_icons.sh

# The sources of src/, tests/ and bench/ formatted by Debian's clang-format 14 after the repository's
# .clang-format; the test format_check fails on any source that this would change.
format:
	@$(NEED) $(GOAL) "to format the sources: $(FORMAT_PACKAGES)"
	tools/format.sh

# Windows: a cross-build with mingw-w64 against a Qt built from Debian's own qt6-base source (kept in
# a cache folder outside the clone), packed as a zip, and its tests run under Wine. The windows preset
# finds that Qt through its toolchain file, cmake/windows-cross.cmake.
windows-deps:
	@$(NEED) $(GOAL) $(BUILD_NEED) $(RUN_NEED) $(OFFSCREEN_NEED) "for the Windows build: $(WINDOWS_PACKAGES)"

windows-qt: windows-deps
	JOBS=$(JOBS) tools/windows/build_qt.sh

windows: windows-qt
	$(CMAKE) --preset windows
	$(CMAKE) --build --preset windows -j $(JOBS)
	$(CMAKE) --build --preset windows --target windows_zip windows_setup

test-windows: windows
	$(CTEST) --preset windows -j $(JOBS)

# The README's pictures of the window on Windows, under Wine on Xvfb: at 100 % and at 150 % scaling.
screenshot-windows: windows
	tools/windows/screenshot.sh $(WINDOWS_DIR) docs/screenshot-windows.png
	tools/windows/screenshot.sh $(WINDOWS_DIR) docs/screenshot-windows-150.png 144

# Shows the windows-1251 expected pages as text in git diff (the driver of .gitattributes).
dev-setup:
	git config diff.cp1251.textconv "iconv -f windows-1251 -t utf-8"

clean:
	rm -rf build
