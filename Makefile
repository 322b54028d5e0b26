# A few lines in front of the CMake presets. Build settings go in SETTINGS, for instance
#   make run SETTINGS="-DMARBLEGROVE_DEVELOPMENT=ON"
.PHONY: run build test content setup format

run: build
	build/release/marblegrove $(ARGS)

build: content
	cmake --preset release $(SETTINGS)
	cmake --build --preset release

test: content
	cmake --preset test
	cmake --build --preset test
	ctest --preset test

content: setup
	tools/bake

setup:
	@tools/setup

format:
	tools/check-format --fix
