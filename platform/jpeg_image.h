#pragma once
// TJPEGImage: a JPEG picture, decoded to RGB with libjpeg. A picture that cannot be decoded
// raises EInvalidGraphic and leaves the image as it was.
#include <string>

#include "platform/exceptions.h"
#include "platform/seam/form_window.h"

namespace zv {

class EInvalidGraphic : public Exception {
    using Exception::Exception;
};

class TJPEGImage {
public:
    void LoadFromBytes(const std::string& data);
    // The program file's RCDATA resource of that name.
    void LoadFromResource(const std::string& name);

    int Width() const { return picture_.width; }
    int Height() const { return picture_.height; }
    bool Empty() const { return picture_.rgb.empty(); }
    const os::Picture& Picture() const { return picture_; }

private:
    os::Picture picture_;
};

// The decoder on its own: any JPEG libjpeg reads, grey or colour, to three bytes a pixel.
os::Picture DecodeJpeg(const std::string& data);

}  // namespace zv
