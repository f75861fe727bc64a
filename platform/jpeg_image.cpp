#include "platform/jpeg_image.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "platform/seam/resources.h"

namespace zv {

namespace {

// libjpeg's own error exit ends the process; ours jumps back to the decoder, which turns the
// error into an exception once it is out of libjpeg's C frames.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void NoOutput(j_common_ptr) {}

// Only plain C data lives between setjmp and longjmp here: no destructor is skipped.
bool Decode(const unsigned char* data, unsigned long size, os::Picture* out, char* message) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.output_message = NoOutput;
    errors.message[0] = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->rgb.resize(static_cast<size_t>(out->width) * static_cast<size_t>(out->height) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->rgb.data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(out->width) * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

os::Picture DecodeJpeg(const std::string& data) {
    if (data.empty()) throw EInvalidGraphic("JPEG error: no picture data");
    os::Picture picture;
    char message[JMSG_LENGTH_MAX] = {};
    if (!Decode(reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()), &picture,
                message))
        throw EInvalidGraphic(std::string("JPEG error: ") + message);
    return picture;
}

void TJPEGImage::LoadFromBytes(const std::string& data) { picture_ = DecodeJpeg(data); }

void TJPEGImage::LoadFromResource(const std::string& name) { LoadFromBytes(os::LoadResourceData(name)); }

}  // namespace zv
