# Two commands on a fresh Debian machine:
#   make run    install what is missing, build the program (and only it), start it
#   make test   install what is missing, build everything, run every test through CTest
# Other targets:
#   make test-asan      the unit and window tests under the address and undefined-behaviour
#                       sanitizers, in a build folder of their own (ASAN_DIR)
#   make fuzz           build every fuzz target with clang and run each for FUZZ_SECONDS
#   make format         format the sources; make format-check only reports
#   make package        the Debian package, in BUILD_DIR
#   make program        the program alone; make build everything (tests, benchmarks too)
#   make bench, make deps, make clean
# BUILD_DIR, JOBS and WERROR=ON (warnings as errors) may be given on the command line
# (make test BUILD_DIR=build-x JOBS=1).

BUILD_DIR ?= build
BUILD_TYPE ?= Release
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
WERROR ?= OFF
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build program run test test-asan fuzz format format-check package bench clean

all: build

deps:
	@bash scripts/install-deps.sh

# Configures a build folder once, and again when WERROR changes; after that Ninja re-runs
# CMake by itself whenever a CMakeLists changes. $(1) folder, $(2) further CMake options.
define configure_in
	@if [ ! -f $(1)/build.ninja ] || ! grep -qx 'TESSARY_WERROR:BOOL=$(WERROR)' $(1)/CMakeCache.txt; then \
	  cmake -S . -B $(1) -G Ninja -DTESSARY_WERROR=$(WERROR) $(2); \
	fi
endef

configure: deps
	$(call configure_in,$(BUILD_DIR),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE))

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

program: configure
	cmake --build $(BUILD_DIR) --target tessary -j $(JOBS)

run: program
	@bash scripts/run.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The end-to-end tests are left out: they test the real program from outside, not memory.
test-asan: deps
	$(call configure_in,$(ASAN_DIR),-DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON -DTESSARY_BENCH=OFF)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) -LE e2e

fuzz: deps
	@WERROR=$(WERROR) bash scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

format: deps
	@bash scripts/format.sh

format-check: deps
	@bash scripts/format.sh --check

# The Debian package, in BUILD_DIR.
package: build
	cmake --build $(BUILD_DIR) --target package

bench: build
	$(BUILD_DIR)/bench/startup_bench

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
