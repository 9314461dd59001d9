// PNG decoding for the tests that read back a picture the runner wrote.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
