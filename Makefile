# The front door. Every target first installs what it needs and the machine lacks.
#
#   make                 build build/release/Velmora
#   make test            build and run the tests
#   make sanitize        run the tests under AddressSanitizer and UBSan
#   make format          format the sources (make check-format only checks)

CMAKE_FLAGS ?=

NEED = @scripts/install-packages.sh
SOURCES = $(shell find src tests bench fuzz -name '*.cpp' -o -name '*.h' -o -name '*.ipp')

# $(call build,preset[,target])
build = cmake --preset $(1) --log-level=WARNING $(CMAKE_FLAGS) >/dev/null && \
        cmake --build --preset $(1) $(if $(2),--target $(2))

.PHONY: all test sanitize format check-format clean
.NOTPARALLEL:

all:
	$(NEED) build
	@$(call build,release)

test:
	$(NEED) build test
	@$(call build,release)
	ctest --preset release

sanitize:
	$(NEED) build test
	@$(call build,debug)
	ctest --preset debug

format:
	$(NEED) format
	@clang-format -i $(SOURCES)

check-format:
	$(NEED) format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
