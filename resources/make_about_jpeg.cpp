// Draws the About picture (258 x 100, our own artwork) and writes it as a baseline JFIF
// JPEG with three colour components. The picture is committed as resources/about.jpg;
// run resources/make_about_jpeg.sh to draw it again.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace {

constexpr int kWidth = 258;
constexpr int kHeight = 100;

struct Canvas {
    std::vector<unsigned char> rgb = std::vector<unsigned char>(kWidth * kHeight * 3);
    void Set(int x, int y, int r, int g, int b) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        unsigned char* p = &rgb[(y * kWidth + x) * 3];
        p[0] = static_cast<unsigned char>(r);
        p[1] = static_cast<unsigned char>(g);
        p[2] = static_cast<unsigned char>(b);
    }
    void Box(int x0, int y0, int w, int h, int r, int g, int b) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) Set(x, y, r, g, b);
    }
};

// A 5 x 7 block font, one row a byte (bit 4 is the left column), for the letters we write.
struct Glyph {
    char c;
    unsigned char rows[7];
};
const Glyph kFont[] = {
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}}, {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

void Text(Canvas& canvas, const std::string& text, int x, int y, int scale, int r, int g, int b) {
    for (char c : text) {
        for (const Glyph& glyph : kFont) {
            if (glyph.c != c) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (glyph.rows[row] & (0x10 >> col)) canvas.Box(x + col * scale, y + row * scale, scale, scale, r, g, b);
        }
        x += 6 * scale;
    }
}

void Draw(Canvas& canvas) {
    // Night-blue to violet, left to right, a little lighter at the top.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            double t = x / double(kWidth - 1);
            double lift = 1.0 - y / double(kHeight) * 0.35;
            canvas.Set(x, y, int((20 + 70 * t) * lift), int((30 + 10 * t) * lift), int((80 + 60 * t) * lift));
        }
    }
    // An equaliser: eleven bars whose heights follow two sines, teal at the foot, gold on top.
    for (int i = 0; i < 11; ++i) {
        int height = 18 + int(30 * std::fabs(std::sin(i * 0.9) * 0.7 + std::sin(i * 0.37) * 0.3));
        int x = 8 + i * 7;
        for (int h = 0; h < height; h += 3) {
            double t = h / 48.0;
            canvas.Box(x, 84 - h, 5, 2, int(40 + 200 * t), int(200 - 20 * t), int(190 - 150 * t));
        }
    }
    // The name, with a soft shadow, and a line under it.
    Text(canvas, "ZORVANE", 90, 21, 4, 10, 10, 30);
    Text(canvas, "ZORVANE", 88, 19, 4, 250, 246, 232);
    canvas.Box(88, 54, 164, 2, 240, 190, 60);
    Text(canvas, "NOW PLAYING", 89, 64, 2, 200, 210, 240);
    Text(canvas, "V1.0", 205, 84, 2, 150, 160, 200);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_about_jpeg OUT.jpg\n");
        return 2;
    }
    Canvas canvas;
    Draw(canvas);
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);  // baseline, JFIF header, YCbCr: three components
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &canvas.rgb[info.next_scanline * kWidth * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
    return 0;
}
