# The whole set-up: `make run` plays the game, `make test` runs every test.
BUILD_DIR := build
WEB_DIR := build-web
# Debian's emscripten runs its optimiser on node; acorn comes from the system's node modules.
EMENV := NODE_PATH=/usr/share/nodejs
SERVE_HOST ?= 127.0.0.1
SERVE_PORT ?= 8080
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

DEB_PACKAGES := cmake g++ make pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev libcli11-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool python3 \
  emscripten node-acorn chromium

.PHONY: deps configure build run test bench clean web serve-web browser-deps

deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing missing packages:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q --no-install-recommends $$missing; \
	fi
	@command -v npm >/dev/null || { \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -q --no-install-recommends nodejs npm; }

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	./$(BUILD_DIR)/escape-room

test: build web browser-deps
	ctest --preset default -j $(JOBS)

# The game in a browser: build-web/ holds the page, its script, the .wasm and the art.
web: deps
	@[ -f $(WEB_DIR)/cmake/Makefile ] || $(EMENV) emcmake cmake -S platform/web -B $(WEB_DIR)/cmake \
	  -DCMAKE_BUILD_TYPE=Release -DWEB_SITE_DIR=$(CURDIR)/$(WEB_DIR) >/dev/null
	@$(EMENV) cmake --build $(WEB_DIR)/cmake -j $(JOBS)

serve-web: web
	@echo "Open http://$(SERVE_HOST):$(SERVE_PORT)/ (SERVE_HOST=0.0.0.0 lets a phone on the same network in)"
	python3 -m http.server --bind $(SERVE_HOST) --directory $(WEB_DIR) $(SERVE_PORT)

# The browser tests' driver (playwright-core, pointed at the system's Chromium).
browser-deps: deps
	@[ -d tests/browser/node_modules/playwright-core ] || (cd tests/browser && npm ci --no-audit --no-fund)

bench: build
	./$(BUILD_DIR)/bench/escape-bench
	python3 bench/window_cpu.py --game $(BUILD_DIR)/escape-room --bare $(BUILD_DIR)/bench/bare-window
	@if [ -f $(WEB_DIR)/escape-room.wasm ] && [ -d tests/browser/node_modules ]; then node bench/web_bench.mjs --site $(WEB_DIR); \
	  else echo "(make web browser-deps for the web build's figures)"; fi

clean:
	rm -rf $(BUILD_DIR) $(WEB_DIR)
