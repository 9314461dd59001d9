// PNG encoding through stb_image_write, compiled here once.
#include "window_picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace hostsim {

namespace {

// The encoder hands its output over in pieces; context is the string given to
// stbi_write_png_to_func.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

// Reads rgb as three bytes a pixel in rows without padding, so it must hold width * height * 3
// bytes.
bool EncodePng(const Picture& picture, std::string* encoded, std::string* error) {
  encoded->clear();
  if (stbi_write_png_to_func(Append, encoded, picture.width, picture.height, 3, picture.rgb.data(),
                             picture.width * 3))
    return true;
  *error = "the picture could not be encoded as PNG";
  return false;
}

}  // namespace hostsim
