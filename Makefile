# The whole set-up: `make run` plays the game, `make test` runs every test, `make art` makes the
# art again from tools/art (tools/artkit/README.md).
BUILD_DIR := build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The art kit runs on the system's Python, where the Debian packages put python3-fonttools.
PYTHON := /usr/bin/python3

DEB_PACKAGES := cmake g++ make pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
  nlohmann-json3-dev libsqlite3-dev libspdlog-dev libcli11-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool \
  python3 python3-fonttools

# Only `make walkthroughs` encodes the walkthrough videos: the pages the build makes need none.
WALKTHROUGH_PACKAGES := ffmpeg
# Only `make sounds` needs these: the game's sounds are committed, made by tools/soundkit.
SOUND_PACKAGES := python3-numpy vorbis-tools

.PHONY: deps configure build run test bench art walkthroughs sounds clean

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

# Every level's walkthrough page and video, into build/walkthroughs.
walkthroughs: build
	$(call install_missing,$(WALKTHROUGH_PACKAGES))
	@cmake --build --preset default --target walkthroughs

bench: build
	./$(BUILD_DIR)/bench/escape-bench
	python3 bench/window_cpu.py --game $(BUILD_DIR)/escape-room --bare $(BUILD_DIR)/bench/bare-window

# Synthesises art/sounds/*.ogg again (commit the result).
sounds:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(SOUND_PACKAGES)"
	/usr/bin/python3 tools/soundkit/make_sounds.py

clean:
	rm -rf $(BUILD_DIR)
