# Vanto: `make run` builds and starts the program, `make test` runs every test.
# Both install what is missing first (scripts/setup).

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
WERROR     ?= $(if $(CI),ON,OFF)
FILE       ?=
CMAKE_ARGS ?=

CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVANTO_WERROR=$(WERROR) $(CMAKE_ARGS)

.PHONY: all setup configure build run test bench asan-test fuzz clean

all: build

setup:
	@scripts/setup

$(BUILD)/build.ninja:
	@$(CONFIGURE) >/dev/null

configure: setup
	@$(CONFIGURE) >/dev/null

build: setup $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] || [ -n "$$QT_QPA_PLATFORM" ]; then \
	  $(BUILD)/bin/Vanto $(FILE); \
	else \
	  echo "No display: starting Vanto under xvfb-run"; xvfb-run -a $(BUILD)/bin/Vanto $(FILE); \
	fi

# The style check (scripts/check-style) looks at the lines changed by the last
# commit and the working tree only; it needs the build's compile_commands.json.
test: build
	@scripts/check-style --build $(BUILD)
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_BENCH=ON -DVANTO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@bench/run $(BUILD)-bench

asan-test: setup
	@cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTO_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTO_FUZZ=ON -DVANTO_GUI=OFF -DVANTO_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS)
	@echo "Fuzz targets are in $(BUILD)-fuzz/bin (see README)"

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-fuzz
