# Two commands on a fresh Debian machine:
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run every test through CTest
# Other targets: make build, make package, make bench, make deps, make clean.
# BUILD_DIR and JOBS may be given on the command line (make test BUILD_DIR=build-x JOBS=1).

BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test package bench clean

all: build

deps:
	@bash scripts/install-deps.sh

# Configured once; after that Ninja re-runs CMake by itself whenever a CMakeLists changes.
configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); \
	fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The Debian package, in BUILD_DIR.
package: build
	cmake --build $(BUILD_DIR) --target package

bench: build
	$(BUILD_DIR)/bench/startup_bench

clean:
	rm -rf $(BUILD_DIR)
