# Convenience entry points; the real build lives in CMake.
#
#   make        install deps and build
#   make run    install deps, build, play one deal
#   make test   install deps, build and test, then build and test again
#               under AddressSanitizer + UBSan (build-asan/)
#   make install  build, then install under PREFIX (default /usr/local; DESTDIR honoured)
#   make package  build, then the Debian packages klondar and klondar-server in
#               build/packages/
#   make bench  install deps, build, run every benchmark in build/bench
#   make fuzz   install deps, build the fuzz targets with clang (build-fuzz/) and run
#               each for FUZZ_SECONDS
#   make clean  remove the build trees
#
# Overridable: BUILD_TYPE, JOBS, BENCH_ARGS, CMAKE_ARGS, FUZZ_SECONDS, PREFIX, DESTDIR.

SHELL := /bin/bash
.SHELLFLAGS := -euo pipefail -c
.DEFAULT_GOAL := all

BUILD_DIR  := build
ASAN_DIR   := build-asan
FUZZ_DIR   := build-fuzz
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
BENCH_ARGS ?=
FUZZ_SECONDS ?= 60
PREFIX     ?= /usr/local

CMAKE := cmake
CTEST := ctest
APP   := $(BUILD_DIR)/src/app/klondar

CONFIGURE = $(CMAKE) -S . -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)
# Fails when a tree has no tests at all, so a broken test registration
# cannot pass as a green run.
RUN_CTEST = $(CTEST) --output-on-failure --no-tests=error --parallel $(JOBS) --test-dir

# Sanitizer reports abort (the build uses -fno-sanitize-recover=all); these
# add stack traces to UBSan reports and make ASan checks stricter.
SANITIZER_ENV = ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:strict_init_order=1 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build run test test-asan install package bench fuzz clean

all: build

deps:
	scripts/install-deps.sh

define build_tree
	$(CONFIGURE) -B $(BUILD_DIR)
	$(CMAKE) --build $(BUILD_DIR) --parallel $(JOBS)
endef

define test_asan_tree
	$(CONFIGURE) -B $(ASAN_DIR) -DKLONDAR_SANITIZE=ON
	$(CMAKE) --build $(ASAN_DIR) --parallel $(JOBS)
	$(SANITIZER_ENV) $(RUN_CTEST) $(ASAN_DIR)
endef

configure: deps
	$(CONFIGURE) -B $(BUILD_DIR)

build: deps
	$(build_tree)

run: deps
	$(build_tree)
	$(APP)

test: deps
	$(build_tree)
	$(RUN_CTEST) $(BUILD_DIR)
	$(test_asan_tree)

install: deps
	$(build_tree)
	DESTDIR=$(DESTDIR) $(CMAKE) --install $(BUILD_DIR) --prefix $(PREFIX) --strip

package: deps
	$(build_tree)
	cd $(BUILD_DIR) && cpack -G DEB
	@ls $(BUILD_DIR)/packages/*.deb

# Only the sanitizer half of `make test`.
test-asan: deps
	$(test_asan_tree)

bench: deps
	$(build_tree)
	@benches=(); \
	if [[ -d $(BUILD_DIR)/bench ]]; then \
	  while IFS= read -r -d '' exe; do benches+=("$$exe"); done < <( \
	    find $(BUILD_DIR)/bench -path '*/CMakeFiles' -prune -o \
	         -type f -perm -u+x -print0 | sort -z); \
	fi; \
	if (( $${#benches[@]} == 0 )); then echo "no benchmarks yet"; exit 0; fi; \
	for exe in "$${benches[@]}"; do \
	  echo "== $$exe"; \
	  "$$exe" $(BENCH_ARGS); \
	done

# Each fuzz target (one per folder of fuzz/corpus/) for FUZZ_SECONDS, starting from its seed
# corpus; the inputs it finds go to build-fuzz/corpus/, crashes and hangs to
# build-fuzz/crashes/, and the first target that fails stops the run.
fuzz: deps
	$(CONFIGURE) -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DKLONDAR_SANITIZE=ON -DKLONDAR_FUZZ=ON
	$(CMAKE) --build $(FUZZ_DIR) --parallel $(JOBS) --target klondar_fuzzers
	@for seeds in fuzz/corpus/*/; do \
	  name=$$(basename "$$seeds"); \
	  mkdir -p $(FUZZ_DIR)/corpus/$$name $(FUZZ_DIR)/crashes; \
	  echo "== fuzz_$$name, $(FUZZ_SECONDS) s"; \
	  $(SANITIZER_ENV) $(FUZZ_DIR)/fuzz/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -timeout=25 \
	    -artifact_prefix=$(FUZZ_DIR)/crashes/$$name- -print_final_stats=1 \
	    $(FUZZ_DIR)/corpus/$$name "$$seeds"; \
	done

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
