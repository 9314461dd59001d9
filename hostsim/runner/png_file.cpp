// PNG encoding through stb_image_write, compiled here once.
#include "window_picture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <fstream>

namespace hostsim {

namespace {

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

bool WritePng(const std::string& path, const Picture& picture, std::string* error) {
  std::string encoded;
  if (!stbi_write_png_to_func(Append, &encoded, picture.width, picture.height, 3, picture.rgb.data(),
                              picture.width * 3)) {
    *error = "the picture could not be encoded as PNG";
    return false;
  }
  std::ofstream out(path, std::ios::binary);
  out.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
  if (!out) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace hostsim
