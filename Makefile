# Entry point of the project: `make test` and `make run` set up everything they need on Debian 12.

BUILD_DIR   ?= build/test
RUN_DIR     ?= build/run
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE       ?= cmake
CTEST       ?= ctest

# Debian packages the build, the program and the tests need.
PACKAGES := build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libvulkan-dev \
            qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2 xvfb xauth x11-utils imagemagick \
            clang libclang-rt-14-dev libbenchmark-dev tree chromium nodejs npm groff-base

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build test run install bench clean node-deps fuzz tsan screenshot dev-setup

all: build

# Installs only what is missing, so a set-up machine goes straight on. A nodejs that carries its own npm
# (NodeSource's) conflicts with Debian's npm package, so an npm already on the path counts as installed.
deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || \
	  { [ $$p = npm ] && command -v npm >/dev/null; } || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	$(CMAKE) -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_WERROR=ON

build: configure
	$(CMAKE) --build $(BUILD_DIR) -j $(JOBS)

# The fuzz run comes first; the ThreadSanitizer run follows the AddressSanitizer build's tests.
test: build node-deps
	$(MAKE) fuzz
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen $(CTEST) --output-on-failure -j $(JOBS)
	$(MAKE) tsan

# The tests labelled `tsan` (the folder reader's thread and the window that drives it) in a
# ThreadSanitizer build of their own; Qt's own reports are suppressed in tests/tsan.supp.
TSAN_DIR ?= build/tsan
tsan: deps
	$(CMAKE) -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DORVANTA_TSAN=ON -DORVANTA_WERROR=ON \
	  -DORVANTA_BROWSER_TESTS=OFF
	$(CMAKE) --build $(TSAN_DIR) -j $(JOBS) --target tsan_tests
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen $(CTEST) --output-on-failure -j $(JOBS) -L tsan

# Node packages of the browser tests, installed from the committed lock file when they are missing
# or the lock file changed since the last install.
NODE_DIR := tests/browser
node-deps: deps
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

fuzz: deps
	$(CMAKE) -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DORVANTA_FUZZ=ON \
	  -DORVANTA_WERROR=ON
	$(CMAKE) --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS) -- --no-print-directory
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

run: deps
	$(CMAKE) -S . -B $(RUN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_BUILD_TESTS=OFF
	$(CMAKE) --build $(RUN_DIR) -j $(JOBS)
	$(RUN_DIR)/src/app/orvanta

install: deps
	$(CMAKE) -S . -B $(RUN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_BUILD_TESTS=OFF
	$(CMAKE) --build $(RUN_DIR) -j $(JOBS)
	$(SUDO) $(CMAKE) --install $(RUN_DIR)

# Speed and memory on large folders beside cp, tree and ls, in a Release build of its own.
BENCH_DIR      ?= build/bench
BENCH_PACKAGES := python3
BENCH_ARGS     ?=
bench:
	$(MAKE) deps PACKAGES="$(PACKAGES) $(BENCH_PACKAGES)"
	$(CMAKE) -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DORVANTA_BENCH=ON -DORVANTA_BUILD_TESTS=OFF \
	  -DORVANTA_SANITIZE=OFF
	$(CMAKE) --build $(BENCH_DIR) -j $(JOBS)
	python3 bench/run.py --build-dir $(BENCH_DIR) $(BENCH_ARGS)

# The README's picture of the window, taken under Xvfb.
screenshot: deps
	$(CMAKE) -S . -B $(RUN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_BUILD_TESTS=OFF
	$(CMAKE) --build $(RUN_DIR) -j $(JOBS)
	tools/screenshot.sh $(RUN_DIR)/src/app/orvanta docs/screenshot.png

# Shows the windows-1251 expected pages as text in git diff (the driver of .gitattributes).
dev-setup:
	git config diff.cp1251.textconv "iconv -f windows-1251 -t utf-8"

clean:
	rm -rf build
