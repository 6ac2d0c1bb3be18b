# A Debian package of the install: `cpack -G DEB` in the build folder. The libraries the
# executable links are found by dpkg-shlibdeps; what it loads without linking is listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quirelle)
set(CPACK_PACKAGE_VENDOR "Quirelle")
# "1.0 b18" as a Debian version: the tilde sorts a pre-release before the release.
string(REPLACE " " "~" CPACK_PACKAGE_VERSION "${QUIRELLE_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn flat artwork into a 3D picture of a book or a box")
# The summary is the first line of the package's description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quirelle draws a product box or a book in 3D from its flat artwork: cover and
spine pictures, up to 31 picture or text items on the faces, a background, a
table with a reflection and a soft shadow, and high-quality pictures averaged
from many passes. The desktop application shows the cover live; the command
line renders covers, turntables and animated WebP without a display.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quirelle developers <quirelle@example.org>")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Mesa's drivers draw (llvmpipe on the CPU when there is no GPU) through EGL and GLX; the
# program asks fontconfig for "Arial", which the Liberation fonts answer.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, libegl-mesa0, libglx-mesa0, fontconfig, fonts-liberation2")
# The desktop's caches of file types and entries, and the browser for the manual.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
include(CPack)
