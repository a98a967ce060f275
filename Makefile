# The whole set-up: `make run` plays the game, `make test` runs every test.
BUILD_DIR := build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

DEB_PACKAGES := cmake g++ make pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev \
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev libcli11-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth

.PHONY: deps configure build run test sanitize bench clean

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

# Every test again in a build with the address and undefined-behaviour sanitizers (build-debug/).
sanitize: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

bench: build
	./$(BUILD_DIR)/bench/escape-bench

clean:
	rm -rf $(BUILD_DIR) build-debug
