# make run   installs what is missing, builds, starts Orvane
# make test  installs what is missing, builds, runs every test
# make package  builds orvane_VERSION_ARCH.deb in the build folder
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps build run test package bench clean

all: build

deps:
	bash scripts/deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	bash scripts/run $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	cmake --build $(BUILD) --target package

# BEFORE=path/to/an/earlier/orvane-gen pairs the one-thread export with that build's export.
bench: build
	$(BUILD)/bench/orvane-bench-process $(if $(BEFORE),--before $(BEFORE))
	$(BUILD)/bench/orvane-bench
	$(BUILD)/bench/orvane-bench-window

clean:
	rm -rf $(BUILD)
