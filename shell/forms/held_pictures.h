#pragma once

namespace toolbox {

// Called by the sources that the build draws for a program whose form has
// fixed pictures (cmake/held_pictures.cmake): holds PIXELS, WIDTH x HEIGHT
// premultiplied ARGB in the machine's byte order, as the picture known by
// KEY (HeldPictureKey), for the picture box that shows it. Both are kept,
// not copied. Returns true, for a static initialiser.
bool HoldPicture(const char* key, int width, int height, const unsigned char* pixels);

}  // namespace toolbox
