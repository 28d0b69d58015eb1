# The front door. Every target first installs what it needs and the machine lacks.
#
#   make                 build build/release/Velmora
#   make run             compute the homology of an example (make run FILE=path: of your file)
#   make test            build and run the tests
#   make sanitize        run the tests under AddressSanitizer and UBSan
#   make bench           time the program on large generated inputs
#   make fuzz            fuzz the program for FUZZ_SECONDS
#   make format          format the sources (make check-format only checks)

FILE = examples/holes.bmp
FUZZ_SECONDS = 600
CMAKE_FLAGS ?=
export FILE

NEED = @scripts/install-packages.sh
SOURCES = $(shell find src tests bench fuzz -name '*.cpp' -o -name '*.h' -o -name '*.ipp')

# $(call build,preset[,target])
build = cmake --preset $(1) --log-level=WARNING $(CMAKE_FLAGS) >/dev/null && \
        cmake --build --preset $(1) $(if $(2),--target $(2))

.PHONY: all run test sanitize bench fuzz fuzzer format check-format clean
.NOTPARALLEL:

all:
	$(NEED) build
	@$(call build,release,Velmora)

run: all
	@build/release/Velmora "$$FILE"

test:
	$(NEED) build test
	@$(call build,release)
	ctest --preset release

sanitize:
	$(NEED) build test
	@$(call build,debug)
	ctest --preset debug

bench:
	$(NEED) build
	@$(call build,release,velmora_bench)
	@build/release/bench/velmora_bench build/release/Velmora build/bench

fuzzer:
	$(NEED) build fuzz
	@$(call build,fuzz,velmora_fuzz)

fuzz: fuzzer
	@mkdir -p build/fuzz/corpus
	build/fuzz/fuzz/velmora_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=30 \
	    -close_fd_mask=1 -dict=fuzz/tokens.dict -artifact_prefix=build/fuzz/ \
	    build/fuzz/corpus examples

format:
	$(NEED) format
	@clang-format -i $(SOURCES)

check-format:
	$(NEED) format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
