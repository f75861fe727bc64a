// The automation seam answers alike in both worlds: the system's texts for COM result codes,
// and the creation of a class nobody registered.
#include <gtest/gtest.h>

#include "platform/exceptions.h"
#include "platform/ole_error.h"
#include "platform/seam/automation.h"
#include "platform/seam/com.h"

namespace zv {
namespace {

// Which codes have a text differs between systems (Wine has none for REGDB_E_CLASSNOTREG,
// Windows has one), so the contract is the shape: a text without its line break for a code
// the system knows, nothing for a code it does not.
TEST(AutomationContract, SystemTextsOfComResults) {
    for (unsigned long code : {0x80004005ul, 0x800706BAul}) {
        std::string text = os::SystemErrorText(static_cast<long>(code));
        ASSERT_FALSE(text.empty()) << std::hex << code;
        EXPECT_EQ(std::string("\r\n ").find(text.back()), std::string::npos) << std::hex << code << ": " << text;
    }
    EXPECT_EQ(os::SystemErrorText(static_cast<long>(0x80040201)), "") << "a code without a text";
}

TEST(AutomationContract, CreatingAnUnregisteredClassRaisesTheSystemsError) {
    const os::Guid nobody = {0x5A0C0E11, 0x7B1D, 0x4C2E, {0x9F, 0x30, 0x41, 0x52, 0x63, 0x74, 0x85, 0x96}};
    // The program's apartment, as the application opens it at start-up.
    bool initialized = os::InitializeCom();
    try {
        os::CreateComObject(nobody);
        FAIL() << "created";
    } catch (const EOleException&) {
        FAIL() << "a creation raises EOleSysError itself";
    } catch (const EOleSysError& e) {
        EXPECT_EQ(static_cast<unsigned long>(e.ErrorCode) & 0xFFFFFFFFul, 0x80040154ul);
        EXPECT_EQ(e.Message(), OleErrorMessage(e.ErrorCode));  // the system's text, or "OLE error 80040154"
    }
    if (initialized) os::UninitializeCom();
}

}  // namespace
}  // namespace zv
