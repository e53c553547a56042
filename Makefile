# SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
# Entry point of the project: `make run`, `make test`, `make install` and `make deb` set up what they need on
# Debian 12.

# Sub-makes (CMake's among them) print no Entering/Leaving directory lines.
MAKEFLAGS += --no-print-directory

BUILD_DIR   ?= build/test
RUN_DIR     ?= build/run
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE       ?= cmake
CTEST       ?= ctest
PREFIX      ?= /usr/local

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
# and of the man pages; the Debian package's tools as well, since the tests check the package.
TEST_PACKAGES      := clang libclang-rt-14-dev chromium nodejs npm appstream desktop-file-utils groff-base \
                      libfuse3-dev fuse3
# The benchmarks.
BENCH_PACKAGES     := libbenchmark-dev tree python3
# The Windows cross-build: the cross-compiler, the tools that fetch and build Qt's source, Wine and its
# Windows fonts, the setup program's compiler and the icon's tools (the host's Qt, its Russian texts and
# the virtual screen come from the lists above).
WINDOWS_PACKAGES   := g++-mingw-w64-x86-64-posix ninja-build dpkg-dev xz-utils wine64 fonts-wine nsis icoutils
# Drawing the program icon's PNG sizes from its SVG.
ICON_PACKAGES      := librsvg2-bin

GOAL          = $(or $(MAKECMDGOALS),all)
NEED          = tools/need_packages.sh
BUILD_NEED    = "to build Orvanta: $(BUILD_PACKAGES)"
RUN_NEED      = "to run the window: $(RUN_PACKAGES)"
OFFSCREEN_NEED = "for a virtual screen and its pictures: $(OFFSCREEN_PACKAGES)"
TEST_NEED     = "to run the tests: $(TEST_PACKAGES)" "to build the package the tests check: $(DEB_PACKAGES)"

.PHONY: all deps deps-build deps-run deps-offscreen deps-test deps-bench deps-deb configure build test run \
        run-offscreen run-build check-display install uninstall deb deb-test bench clean node-deps fuzz tsan screenshot \
        icons dev-setup windows-deps windows-qt windows test-windows screenshot-windows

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
	$(CMAKE) -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_WERROR=ON

build: configure
	$(CMAKE) --build $(BUILD_DIR) -j $(JOBS)

# The fuzz run and the Debian package come first, so CTest checks the package too; the ThreadSanitizer
# run follows the AddressSanitizer build's tests.
test: build node-deps
	$(MAKE) fuzz
	$(MAKE) deb
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen $(CTEST) --output-on-failure -j $(JOBS)
	$(MAKE) tsan

# The tests labelled `tsan` (the folder reader's thread and the window that drives it) in a
# ThreadSanitizer build of their own; Qt's own reports are suppressed in tests/tsan.supp.
TSAN_DIR ?= build/tsan
tsan: deps-test
	$(CMAKE) -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DORVANTA_TSAN=ON -DORVANTA_WERROR=ON \
	  -DORVANTA_BROWSER_TESTS=OFF
	$(CMAKE) --build $(TSAN_DIR) -j $(JOBS) --target tsan_tests
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen $(CTEST) --output-on-failure -j $(JOBS) -L tsan

# Node packages of the browser tests, installed from the committed lock file when they are missing
# or the lock file changed since the last install.
NODE_DIR := tests/browser
node-deps: deps-test
	@if [ ! -f $(NODE_DIR)/node_modules/.orvanta-installed ] || \
	     [ $(NODE_DIR)/package-lock.json -nt $(NODE_DIR)/node_modules/.orvanta-installed ]; then \
	  cd $(NODE_DIR) && npm ci --no-audit --no-fund && touch node_modules/.orvanta-installed; \
	fi

# Every libFuzzer target for a bounded time, in a clang build of its own. Each starts from a copy of
# its seed corpus, so the repository is not written; a crash fails the run and its input is kept in
# $(FUZZ_DIR)/crashes/.
FUZZ_DIR     ?= build/fuzz
FUZZ_TIME    ?= 20
FUZZ_TARGETS := fuzz_html_color_from_hex fuzz_page_text fuzz_page_writer

fuzz: deps-test
	$(CMAKE) -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DORVANTA_FUZZ=ON \
	  -DORVANTA_WERROR=ON
	$(CMAKE) --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)
	@set -e; work=$$(mktemp -d); trap 'rm -rf "$$work"' EXIT; \
	mkdir -p $(FUZZ_DIR)/crashes; \
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p "$$work/$$t"; cp tests/fuzz/corpus/$$t/* "$$work/$$t/"; \
	  echo "fuzz: $$t for $(FUZZ_TIME) s"; \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(FUZZ_DIR)/tests/fuzz/$$t -max_total_time=$(FUZZ_TIME) -max_len=4096 -timeout=30 -rss_limit_mb=4096 \
	    -print_final_stats=1 -artifact_prefix=$(CURDIR)/$(FUZZ_DIR)/crashes/$$t- "$$work/$$t" \
	    2> "$$work/$$t.log" || { tail -n 60 "$$work/$$t.log"; echo "fuzz: $$t failed"; exit 1; }; \
	  grep -E '^stat::(number_of_executed_units|new_units_added)' "$$work/$$t.log" || true; \
	done

# The program alone, as it is run and installed.
run-build:
	$(CMAKE) -S . -B $(RUN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_BUILD_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	$(CMAKE) --build $(RUN_DIR) -j $(JOBS)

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
# PREFIX the user may not write, and never with DESTDIR.
# CMake's install_manifest.txt leaves DESTDIR out; installed_files.txt holds the paths as written.
install: deps-build run-build
	@$(if $(DESTDIR),,tools/with_write_access.sh install $(PREFIX)) \
	  env DESTDIR="$(DESTDIR)" $(CMAKE) --install $(RUN_DIR) --strip
	@sed 's|^|$(DESTDIR)|' $(RUN_DIR)/install_manifest.txt >$(RUN_DIR)/installed_files.txt

# Removes every file the last `make install` wrote, DESTDIR or not, as its manifest lists them.
uninstall:
	@manifest=$(RUN_DIR)/installed_files.txt; \
	if [ ! -s "$$manifest" ]; then echo "make uninstall: $$manifest is missing: nothing was installed from $(RUN_DIR)."; exit 1; fi; \
	tools/with_write_access.sh uninstall "$$(dirname "$$(head -n 1 "$$manifest")")" \
	  tools/uninstall_manifest.sh "$$manifest"

# The Debian package, built by dpkg-buildpackage in a copy of the tree; lintian checks it.
DEB_DIR ?= build/deb
deb: deps-deb
	@rm -rf $(DEB_DIR) && mkdir -p $(DEB_DIR)/orvanta
	@tar -c --exclude=./build --exclude=./.git --exclude=node_modules . | tar -x -C $(DEB_DIR)/orvanta
	@echo "make deb: dpkg-buildpackage in $(DEB_DIR)/orvanta (log: $(DEB_DIR)/build.log)"
	@cd $(DEB_DIR)/orvanta && DEB_BUILD_OPTIONS="parallel=$(JOBS)" dpkg-buildpackage -us -uc -b \
	  > ../build.log 2>&1 || { tail -n 60 ../build.log; echo "make deb: dpkg-buildpackage failed"; exit 1; }
	@deb=$(DEB_DIR)/orvanta_$$(dpkg-parsechangelog -S Version)_$$(dpkg-architecture -q DEB_HOST_ARCH).deb; \
	echo "make deb: lintian $$deb"; lintian --allow-root --fail-on error,warning "$$deb" && echo "make deb: wrote $$deb"

# The package built again and checked as it installs, without the rest of the tests.
deb-test: configure deb
	$(CMAKE) --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && $(CTEST) --output-on-failure -R '^packag'

# Speed and memory on large folders beside cp, tree and ls, in a Release build of its own.
BENCH_DIR      ?= build/bench
BENCH_ARGS     ?=
bench: deps-bench
	$(CMAKE) -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DORVANTA_BENCH=ON -DORVANTA_BUILD_TESTS=OFF \
	  -DORVANTA_SANITIZE=OFF
	$(CMAKE) --build $(BENCH_DIR) -j $(JOBS)
	python3 bench/run.py --build-dir $(BENCH_DIR) $(BENCH_ARGS)

# The README's picture of the window, taken under Xvfb.
screenshot: deps-offscreen run-build
	tools/screenshot.sh $(RUN_DIR)/src/app/orvanta docs/screenshot.png

# The program icon at every size, rendered from resources/icons/orvanta.svg.
icons:
	@$(NEED) $(GOAL) "to draw the icons: $(ICON_PACKAGES)"
	tools/make_icons.sh

# Windows: a cross-build with mingw-w64 against a Qt built from Debian's own qt6-base source (kept in
# a cache folder outside the clone), packed as a zip, and its tests run under Wine.
WINDOWS_DIR ?= build/windows
windows-deps:
	@$(NEED) $(GOAL) $(BUILD_NEED) $(RUN_NEED) $(OFFSCREEN_NEED) "for the Windows build: $(WINDOWS_PACKAGES)"

windows-qt: windows-deps
	JOBS=$(JOBS) tools/windows/build_qt.sh

windows: windows-qt
	qt=$$(tools/windows/build_qt.sh --prefix) && \
	"$$qt/bin/qt-cmake" -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_WERROR=ON \
	  -DORVANTA_BROWSER_TESTS=OFF -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake
	$(CMAKE) --build $(WINDOWS_DIR) -j $(JOBS)
	$(CMAKE) --build $(WINDOWS_DIR) --target windows_zip windows_setup

test-windows: windows
	cd $(WINDOWS_DIR) && $(CTEST) --output-on-failure -j $(JOBS)

# The README's pictures of the window on Windows, under Wine on Xvfb: at 100 % and at 150 % scaling.
screenshot-windows: windows
	tools/windows/screenshot.sh $(WINDOWS_DIR) docs/screenshot-windows.png
	tools/windows/screenshot.sh $(WINDOWS_DIR) docs/screenshot-windows-150.png 144

# Shows the windows-1251 expected pages as text in git diff (the driver of .gitattributes).
dev-setup:
	git config diff.cp1251.textconv "iconv -f windows-1251 -t utf-8"

clean:
	rm -rf build
