# Where the package tests find the Debian package that check_package.sh
# makes: in a build folder below the tests' build.
: "${VLPAD_BUILD_DIR:?the build folder}"
package_build_dir="$VLPAD_BUILD_DIR/package-build"
app_id=io.github.vlpad.vlpad
