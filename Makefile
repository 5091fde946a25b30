# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all configure build run test deps clean install fuzz doc-images

all: build

deps:
	@sh scripts/check-deps.sh

# CMake runs when there is no build yet, and again whenever options are
# given, so `make test CMAKE_FLAGS=...` builds with them even in a build
# configured before; the cache keeps them for later runs without options.
configure: | deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ] || [ -n "$(strip $(CMAKE_FLAGS))" ]; then \
	  echo cmake -S . -B $(BUILD) $(CMAKE_FLAGS); \
	  cmake -S . -B $(BUILD) $(CMAKE_FLAGS); \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/curvecalc

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD)

# A long fuzzing run by hand: make fuzz FUZZ_ARGS="--sequences 1000000". A
# seed given there (--seed N) is used, so a run can be repeated; otherwise
# the clock gives one. The fuzzer prints the seed it runs with.
FUZZ_ARGS ?= --seconds 600
fuzz: build
	$(BUILD)/tests/curvecalc_fuzz $(FUZZ_ARGS) $(if $(filter --seed,$(FUZZ_ARGS)),,--seed $$(date +%s))

# The README's pictures, drawn by the command line and rendered by rsvg-convert.
doc-images: build
	sh scripts/doc-images.sh $(BUILD)
