# The whole set-up: `make run` plays the game, `make test` runs every test, `make art` makes the
# art again from tools/art (tools/artkit/README.md).
BUILD_DIR := build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The art kit runs on the system's Python, where the Debian packages put python3-fonttools.
PYTHON := /usr/bin/python3

DEB_PACKAGES := cmake g++ make pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev libcli11-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool \
  python3 python3-fonttools

.PHONY: deps configure build run test bench art clean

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

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	./$(BUILD_DIR)/escape-room

test: build
	ctest --preset default -j $(JOBS)

art: deps
	cd tools && $(PYTHON) -B -m artkit build

bench: build
	./$(BUILD_DIR)/bench/escape-bench
	python3 bench/window_cpu.py --game $(BUILD_DIR)/escape-room --bare $(BUILD_DIR)/bench/bare-window

clean:
	rm -rf $(BUILD_DIR)
