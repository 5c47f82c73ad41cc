// Textures: image files attached to a body's representation, texture
// attributes on elements with their properties, and the copy of the image
// files a representation's textures use.
#include "vuq_element/heal_helper/ax_HandleTexture.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/heal_helper/q3_HandleCompRepAttachedFile.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"
#include "hdr/testing/TestDir.h"
#include "mox_model/rep/KxmCompRep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Copies the text into a std::string before freeing it, because texts handed out by the getters
// belong to the caller. A null pointer gives an empty string. ax_free takes the address of a void
// pointer, hence the local pv.
std::string TakeText(char* ac)
{
    std::string s = ac != nullptr ? ac : "";
    void* pv = ac;
    ax_free(&pv);
    return s;
}

// Gives each test a cube body with one small image file already attached, so m_pzInfo can be
// passed straight to texture creation. TestDir holds the files on disk, and m_strImage keeps the
// path for tests that attach the same file again.
class TextureTest : public shapetest::ElementShapesFixture {
protected:
    void SetUp() override
    {
        // The order matters: the base fixture comes first, then the cube, and the file must be on
        // disk before it is attached to m_pzBody. A failed ASSERT here keeps the test body from
        // running with a null m_pzInfo.
        ElementShapesFixture::SetUp();
        BuildCube();
        m_strImage = m_zDir.Write("oak.png", "pixels of oak");
        ASSERT_EQ(0, ax_AttachBodyTextureImageFile(m_pzBody, m_strImage.c_str(), &m_pzInfo));
    }
    // Both texts are taken over and freed even though only the id is returned. The base name is
    // checked on the way, so this helper fits only image infos made from oak.png.
    std::string FileIdOf(AX_ELEMENT* pzInfo)
    {
        char* acId = nullptr;
        char* acBase = nullptr;
        EXPECT_EQ(0, ax_GetTextureImageProperties(pzInfo, &acId, &acBase));
        EXPECT_EQ("oak.png", TakeText(acBase));
        return TakeText(acId);
    }
    QrvTestDir m_zDir;
    std::string m_strImage;
    AX_ELEMENT* m_pzInfo = nullptr;
};

// Attaching one path twice keeps the hash part of the id and moves the serial on: the fixture's
// attachment ends in _0, the one made here in _1.
TEST_F(TextureTest, ImageFilesGetFreeSerialsAndComeBackOut)
{
    AX_ELEMENT* pzSecond = nullptr;
    ASSERT_EQ(0, ax_AttachBodyTextureImageFile(m_pzBody, m_strImage.c_str(), &pzSecond));
    const std::string strFirst = FileIdOf(m_pzInfo), strSecond = FileIdOf(pzSecond);
    ASSERT_EQ(0u, strFirst.rfind("$TextureImage_", 0));
    // Swapping only the last character works because the serial is a single digit here. It also
    // proves that both ids share the same prefix and hash.
    EXPECT_EQ(strFirst.substr(0, strFirst.size() - 1) + "1", strSecond);
    EXPECT_EQ('0', strFirst.back());

    const std::string strOut = m_zDir.File("copy.png");
    ASSERT_EQ(0, ax_ExtractBodyTextureImageFile(m_pzBody, strSecond.c_str(), strOut.c_str()));
    EXPECT_EQ("pixels of oak", QrvTestDir::Read(strOut));
    // An id that is not attached counts as a missing item, -1, and not as a failed step, 99.
    EXPECT_EQ(-1, ax_ExtractBodyTextureImageFile(m_pzBody, "$TextureImage_0_9", strOut.c_str()));
}

// Follows one bump texture through its setters and getters. Several getters are called before
// their setter to pin down the -1 for a property that is not there yet.
TEST_F(TextureTest, PropertiesRoundTrip)
{
    AX_ELEMENT* apz[2] = {m_zShape.vFace[0], m_zShape.vFace[1]};
    AX_ELEMENT* pzTexture = nullptr;
    // One attribute is shared by both faces, so asking the second face must give back the very
    // same handle. No name is passed, which the name check below relies on.
    ASSERT_EQ(0, ax_CreateTextureForElements(2, apz, AX_BUMP_TEXTURE, 7, m_pzInfo, nullptr, &pzTexture));
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    ASSERT_EQ(0, ax_GetElementAllTexture(m_zShape.vFace[1], &n, &ppz));
    ASSERT_EQ(1, n);
    EXPECT_EQ(pzTexture, ppz[0]);
    // Only the array is freed; the textures in it still belong to the body and are used further
    // down.
    void* pv = ppz;
    ax_free(&pv);

    int i = 0;
    ASSERT_EQ(0, ax_GetTextureType(pzTexture, &i));
    EXPECT_EQ(AX_BUMP_TEXTURE, i);
    ASSERT_EQ(0, ax_GetTextureMappingType(pzTexture, &i));
    EXPECT_EQ(7, i);
    // The fixture's own address serves as a non-null marker that is compared but not dereferenced.
    // It shows that a missing name leaves the output pointer untouched.
    char* acName = reinterpret_cast<char*>(this);
    EXPECT_EQ(-1, ax_GetTextureName(pzTexture, &acName));
    EXPECT_EQ(reinterpret_cast<char*>(this), acName);
    AX_ELEMENT* pzInfo = nullptr;
    ASSERT_EQ(0, ax_GetTextureImageInfoAttr(pzTexture, &pzInfo));
    EXPECT_EQ(m_pzInfo, pzInfo);

    const double o[3] = {1, 2, 3}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    double ao[3], ax[3], ay[3], az[3];
    EXPECT_EQ(-1, ax_GetTextureLocalCoordinateSystem(pzTexture, ao, ax, ay, az));
    ASSERT_EQ(0, ax_SetTextureLocalCoordinateSystem(pzTexture, o, x, y, z));
    ASSERT_EQ(0, ax_GetTextureLocalCoordinateSystem(pzTexture, ao, ax, ay, az));
    EXPECT_EQ(std::vector<double>(o, o + 3), std::vector<double>(ao, ao + 3));
    EXPECT_EQ(std::vector<double>(z, z + 3), std::vector<double>(az, az + 3));

    int bU = -1, bV = -1;
    // Flags are normalised on the way: 5 goes in and 1 comes out, so callers can compare with 1.
    ASSERT_EQ(0, ax_SetTextureRepeat(pzTexture, 5, 0));
    ASSERT_EQ(0, ax_GetTextureRepeat(pzTexture, &bU, &bV));
    EXPECT_EQ(1, bU);
    EXPECT_EQ(0, bV);
    EXPECT_EQ(-1, ax_GetTextureFlip(pzTexture, &bU, &bV));
    ASSERT_EQ(0, ax_SetTextureFlip(pzTexture, 0, 1));
    ASSERT_EQ(0, ax_GetTextureFlip(pzTexture, &bU, &bV));
    EXPECT_EQ(0, bU);
    EXPECT_EQ(1, bV);
    double dU = 0, dV = 0;
    // The values used here, such as 2.5, 0.5 and 0.125, have exact binary forms, so the round trip
    // can be compared with plain equality.
    ASSERT_EQ(0, ax_SetTextureScale(pzTexture, 2.5, 0.5));
    ASSERT_EQ(0, ax_GetTextureScale(pzTexture, &dU, &dV));
    EXPECT_EQ(2.5, dU);
    EXPECT_EQ(0.5, dV);
    double d = 0;
    EXPECT_EQ(-1, ax_GetTextureRotation(pzTexture, &d));
    ASSERT_EQ(0, ax_SetTextureRotation(pzTexture, 0.25));
    ASSERT_EQ(0, ax_GetTextureRotation(pzTexture, &d));
    EXPECT_EQ(0.25, d);
    ASSERT_EQ(0, ax_SetTextureBumpHeight(pzTexture, 0.125));
    ASSERT_EQ(0, ax_GetTextureBumpHeight(pzTexture, &d));
    EXPECT_EQ(0.125, d);
    // Opened before the calls that are expected to fail, since a wrong texture type gives 99 and
    // is logged, unlike the silent -1 of a missing property.
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_GetTextureDecalIntensity(pzTexture, &d)) << "a bump texture has no decal intensity";
    EXPECT_EQ(99, ax_SetTextureDecalIntensity(pzTexture, 1.0));
}

TEST_F(TextureTest, OffsetNeedsBothAndFailedCreationsLeaveNothing)
{
    AX_ELEMENT* apz[1] = {m_zShape.vEdge[0]};
    AX_ELEMENT* pzTexture = nullptr;
    ASSERT_EQ(0, ax_CreateTextureForElements(1, apz, AX_DECAL_TEXTURE, 0, m_pzInfo, "grain", &pzTexture));
    char* acName = nullptr;
    ASSERT_EQ(0, ax_GetTextureName(pzTexture, &acName));
    EXPECT_EQ("grain", TakeText(acName));
    // Written on the attribute directly, because ax_SetTextureOffset takes U and V together and
    // could not leave V out. The getter must then report -1 and keep dU at -7, although U itself
    // exists.
    vuq::KelElementCast::GetQox3Attribute(pzTexture)->SetFloatingPointProperty("$TextureOffsetU", 1.0);
    double dU = -7, dV = -7;
    EXPECT_EQ(-1, ax_GetTextureOffset(pzTexture, &dU, &dV));
    EXPECT_EQ(-7, dU);

    QrvErrorLogScope log;
    // The baseline is taken on edge 1, which the grain texture on edge 0 does not touch. Comparing
    // counts before and after shows whether the failed creation left an attribute behind.
    int nBefore = 0;
    AX_ELEMENT** ppz = nullptr;
    ASSERT_EQ(0, ax_GetElementAllTexture(m_zShape.vEdge[1], &nBefore, &ppz));
    // An empty element list fails, and the output is reset to null: pzTexture still held the grain
    // texture before this call.
    EXPECT_EQ(99, ax_CreateTextureForElements(0, apz, AX_DECAL_TEXTURE, 0, m_pzInfo, nullptr, &pzTexture));
    EXPECT_EQ(nullptr, pzTexture);
    // The second element does not take attributes: the first keeps none.
    AX_ELEMENT* apzBad[2] = {m_zShape.vEdge[1], m_zShape.vVertex[0]};
    // The cube vertex in the second slot is replaced by a vertex of another body, so the two
    // elements have no body in common. The first element is valid by itself, which makes it the
    // one that could wrongly keep a texture.
    _AX_BODY* pzOther = NewBody();
    axtest::BrepBodyBuilder b(pzOther);
    apzBad[1] = b.AddVertex({9, 9, 9});
    EXPECT_EQ(99, ax_CreateTextureForElements(2, apzBad, AX_DECAL_TEXTURE, 0, m_pzInfo, nullptr, &pzTexture));
    int nAfter = 0;
    ASSERT_EQ(0, ax_GetElementAllTexture(m_zShape.vEdge[1], &nAfter, &ppz));
    EXPECT_EQ(nBefore, nAfter);
    // The message text is what counts; it is accepted under either of two reporting names.
    EXPECT_TRUE(log.Has("KxuRuntimeErrorWithMsg", "No element or Given elements are not in a common body") ||
                log.Has("ax_CreateTextureForElements", "No element or Given elements are not in a common body"));
}

TEST_F(TextureTest, CopyTakesTheFilesTexturesUse)
{
    AX_ELEMENT* apz[1] = {m_zShape.vFace[2]};
    // The texture handle is not needed, so null is passed for the output. This texture is what
    // makes oak.png a used image; pine.png below is attached without one.
    ASSERT_EQ(0, ax_CreateTextureForElements(1, apz, AX_DECAL_TEXTURE, 0, m_pzInfo, nullptr, nullptr));
    const std::string strOther = m_zDir.Write("pine.png", "pixels of pine");
    AX_ELEMENT* pzUnused = nullptr;
    ASSERT_EQ(0, ax_AttachBodyTextureImageFile(m_pzBody, strOther.c_str(), &pzUnused));

    // The same body's representation as target, with its map emptied: only
    // the used image comes back.
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(m_pzBody, &pzRep));
    _AX_BODY* pzSourceBody = NewBody();
    mox::KxmSmartPtr<mox::KxmCompRep> pzSource;
    ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzSourceBody, &pzSource));
    const std::string strUsed = FileIdOf(m_pzInfo);
    // The source body is new, so it holds just this one file, under the same id that the target's
    // image info names. The copy has to find it by that id.
    ASSERT_EQ(0, q3_AddCompRepAttachedFile(pzSource.Get(), strUsed.c_str(), m_strImage.c_str()));
    // Taken out of the target only. After the copy the id can be there again only if the file was
    // brought over from the source.
    ASSERT_EQ(0, q3_RemoveCompRepAttachedFile(pzRep.Get(), strUsed.c_str()));
    ASSERT_EQ(0, q3_CopyCompRepAllTextureImageFile(pzSource.Get(), pzRep.Get()));
    int n = 0;
    char** apc = nullptr;
    ASSERT_EQ(0, q3_CollectAllCompRepAttachedFileId(pzRep.Get(), &n, &apc));
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i)
        v.emplace_back(apc[i]);
    // Frees the id texts as well as the array, which is why they were copied into v first.
    ax_FreePointerArray(n, reinterpret_cast<void***>(&apc));
    // Two ids: oak.png restored by the copy, and pine.png, which was not removed from the target.
    // The search below makes sure that one of them is the restored id.
    EXPECT_EQ(2u, v.size()) << "the used image back, the unused one as it was";
    EXPECT_NE(v.end(), std::find(v.begin(), v.end(), strUsed));
}

} // namespace
