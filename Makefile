# The whole set-up: `make run` plays the game, `make test` runs every test, `make art` makes the
# art again from tools/art (tools/artkit/README.md).
BUILD_DIR := build
WEB_DIR := build-web
# Debian's emscripten runs its optimiser on node; acorn comes from the system's node modules.
EMENV := NODE_PATH=/usr/share/nodejs
SERVE_HOST ?= 127.0.0.1
SERVE_PORT ?= 8080
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The art kit runs on the system's Python, where the Debian packages put python3-fonttools.
PYTHON := /usr/bin/python3

DEB_PACKAGES := cmake g++ make pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev libcli11-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  libwebp-dev \
  xvfb xauth xdotool \
  python3 python3-fonttools \
  emscripten node-acorn chromium

# Only `make walkthroughs` encodes the walkthrough videos: the pages the build makes need none.
WALKTHROUGH_PACKAGES := ffmpeg
# Only `make sounds` needs these: the game's sounds are committed, made by tools/soundkit.
SOUND_PACKAGES := python3-numpy vorbis-tools

.PHONY: deps configure build run test sanitize bench art walkthroughs sounds web serve-web browser-deps clean

# Installs whichever of the packages in $(1) are missing.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(DEB_PACKAGES))
	@command -v npm >/dev/null || { \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q --no-install-recommends nodejs npm; }

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	./$(BUILD_DIR)/escape-room

# The closing lines name every test that was skipped, and why.
test: build web browser-deps
	@status=0; ctest --preset default -j $(JOBS) --output-junit $(CURDIR)/$(BUILD_DIR)/test-results.xml || status=$$?; \
	  $(PYTHON) tests/skips.py $(BUILD_DIR)/test-results.xml "make test"; exit $$status

art: deps
	cd tools && $(PYTHON) -B -m artkit build

# Every level's walkthrough page and video, into build/walkthroughs (and into a browser build
# already made, which ships the pages beside its own).
walkthroughs: build
	$(call install_missing,$(WALKTHROUGH_PACKAGES))
	@cmake --build --preset default --target walkthroughs
	@if [ -d $(WEB_DIR) ]; then rm -rf $(WEB_DIR)/walkthroughs && cp -r $(BUILD_DIR)/walkthroughs $(WEB_DIR)/walkthroughs; fi

# Every test again in a build with the address and undefined-behaviour sanitizers (build-debug/).
sanitize: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@status=0; ctest --preset debug -j $(JOBS) --output-junit $(CURDIR)/build-debug/test-results.xml || status=$$?; \
	  $(PYTHON) tests/skips.py build-debug/test-results.xml "make sanitize"; exit $$status

# The game in a browser: build-web/ holds the page, its script, the .wasm, the art and the
# walkthrough pages (made by the native build's driver), which the Hint button opens beside it.
web: build
	@[ -f $(WEB_DIR)/cmake/Makefile ] || $(EMENV) emcmake cmake -S platform/web -B $(WEB_DIR)/cmake \
	  -DCMAKE_BUILD_TYPE=Release -DWEB_SITE_DIR=$(CURDIR)/$(WEB_DIR) >/dev/null
	@$(EMENV) cmake --build $(WEB_DIR)/cmake -j $(JOBS)
	@rm -rf $(WEB_DIR)/walkthroughs && cp -r $(BUILD_DIR)/walkthroughs $(WEB_DIR)/walkthroughs
	@node platform/web/site.mjs --site $(WEB_DIR) --art art --svg-png $(BUILD_DIR)/svg-png

# Our own small server: byte ranges (the walkthrough videos seek) and precompressed files.
serve-web: web
	@echo "Open http://$(SERVE_HOST):$(SERVE_PORT)/ (SERVE_HOST=0.0.0.0 lets a phone on the same network in)"
	$(PYTHON) -B tools/serve_web.py --host $(SERVE_HOST) --dir $(WEB_DIR) --port $(SERVE_PORT)

# The browser tests' driver (playwright-core, pointed at the system's Chromium).
browser-deps: deps
	@[ -d tests/browser/node_modules/playwright-core ] && [ -d tests/browser/node_modules/axe-core ] || \
	  (cd tests/browser && npm ci --no-audit --no-fund)

bench: build
	./$(BUILD_DIR)/bench/escape-bench
	python3 bench/window_cpu.py --game $(BUILD_DIR)/escape-room --bare $(BUILD_DIR)/bench/bare-window
	@if [ -f $(WEB_DIR)/escape-room.wasm ] && [ -d tests/browser/node_modules ]; then node bench/web_bench.mjs --site $(WEB_DIR); \
	  else echo "(make web browser-deps for the web build's figures)"; fi

# Synthesises art/sounds/*.ogg again (commit the result).
sounds:
	$(call install_missing,$(SOUND_PACKAGES))
	/usr/bin/python3 tools/soundkit/make_sounds.py

clean:
	rm -rf $(BUILD_DIR) build-debug $(WEB_DIR)
