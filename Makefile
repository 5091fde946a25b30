# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all build run test deps clean install fuzz

all: build

deps:
	@sh scripts/check-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/curvecalc

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf $(BUILD)

# A long fuzzing run by hand: make fuzz FUZZ_ARGS="--sequences 1000000"
FUZZ_ARGS ?= --seconds 600
fuzz: build
	./$(BUILD)/tests/curvecalc_fuzz $(FUZZ_ARGS) --seed $$(date +%s)
