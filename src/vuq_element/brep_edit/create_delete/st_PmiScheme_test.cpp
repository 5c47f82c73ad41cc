// Every family of the product-manufacturing-information functions given a
// null handle, a handle of another kind and a deleted attribute: each gets
// its failure code, none writes an output or leaves an attribute behind.
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/qox3_interface/ax_CreateAxis.h"
#include "vuq_element/qox3_interface/ax_CreateDatum.h"
#include "vuq_element/qox3_interface/ax_CreateDimension.h"
#include "vuq_element/qox3_interface/ax_CreateGDTFrame.h"
#include "vuq_element/qox3_interface/ax_CreateGDTZone.h"
#include "vuq_element/qox3_interface/ax_CreateLineWeld.h"
#include "vuq_element/qox3_interface/ax_CreateLocator.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/qox3_interface/ax_CreatePolyline.h"
#include "vuq_element/qox3_interface/ax_CreateSpotWeld.h"

#include "mox_model/object/KxmElement.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const double s_adPoint[3] = {1.0, 2.0, 3.0};
// Its length of 1 passes the direction check of AddPosition, so a refused handle shows up as code
// 2, the position not added, and not as 3, a zero direction.
const double s_adUnit[3] = {0.0, 0.0, 1.0};

// Adds one more sort of handle to those of the base fixture: a spot weld whose object still exists
// although the model has dropped it. m_pzHeld keeps the object alive, so m_pzDeleted can be passed
// to the functions without pointing at freed memory.
class PmiHandleTest : public pmitest::PmiFixture {
protected:
    void SetUp() override
    {
        PmiFixture::SetUp();
        // A spot weld deleted from the model but still referenced.
        ASSERT_EQ(0, ax_CreateSpotWeld(0, nullptr, 0, 1, 1, 0, 1, 0, 1, 1, &m_pzDeleted));
        // The reference has to be taken before DeleteElement, while the handle is sure to point at
        // a live object; taken afterwards it could name memory already released.
        m_pzHeld = mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(m_pzDeleted));
        static_cast<mox::KxmElement*>(m_pzHeld.Get())->DeleteElement();
    }
    void TearDown() override
    {
        // Dropped before the base fixture clears up, so that the deleted weld is no longer held by
        // then.
        m_pzHeld = nullptr;
        PmiFixture::TearDown();
    }

    AX_ELEMENT* m_pzDeleted = nullptr;
    mox::KxmSmartPtr<mox::KxmObject> m_pzHeld;
};

TEST_F(PmiHandleTest, EveryFamilyRefusesHandlesOfNoLiveAttribute)
{
    // Outputs the functions may write, checked untouched afterwards.
    int bFound = 0;
    // One set of outputs serves all the cases, and some calls pass the same one for several
    // parameters, which does no harm as long as nothing is written. The found flags and n are not
    // compared below, because a getter may clear its flags before it looks at the attribute.
    int abFound[3] = {};
    double ad[9] = {};
    char acText[257] = {};
    int n = 0;
    int* pi = nullptr;
    double* pd = nullptr;
    double** ppd = nullptr;
    AX_ELEMENT** apz = nullptr;
    char** pp = nullptr;
    // The handle is the one argument left open. The lambdas hold the outputs by reference, so each
    // call sees the values that the loop has just reset.
    struct Case {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fn;
        int iExpected;
    };
    // The codes tell which step refused the handle. A getter that gives 11 could not read the
    // properties, while an adder gives the code of the value not added: ax_AddLineWeldArrowHead
    // gives 2, as AddPoint keeps 1 for a null point.
    const std::vector<Case> vCase = {
        {"ax_GetAttributeAllProperty", [&](AX_ELEMENT* p) { return ax_GetAttributeAllProperty(p, &n, &pp, &pp); }, 99},
        {"ax_AddSpotWeldDiameter", [&](AX_ELEMENT* p) { return ax_AddSpotWeldDiameter(p, 1.0); }, 2},
        {"ax_AddSpotWeldPosition", [&](AX_ELEMENT* p) { return ax_AddSpotWeldPosition(p, s_adPoint, s_adUnit, nullptr); }, 2},
        {"ax_GetSpotWeldPosition", [&](AX_ELEMENT* p) { return ax_GetSpotWeldPosition(p, &bFound, ad); }, 11},
        {"ax_GetSpotWeldName", [&](AX_ELEMENT* p) { return ax_GetSpotWeldName(p, &bFound, acText); }, 11},
        {"ax_AddLineWeldArrowHead", [&](AX_ELEMENT* p) { return ax_AddLineWeldArrowHead(p, s_adPoint); }, 2},
        {"ax_GetLineWeldNote", [&](AX_ELEMENT* p) { return ax_GetLineWeldNote(p, abFound, ad, ad, ad); }, 11},
        {"ax_AddLocatorNote", [&](AX_ELEMENT* p) { return ax_AddLocatorNote(p, "P", "N", s_adPoint, 1); }, 1},
        {"ax_GetLocatorNote", [&](AX_ELEMENT* p) { return ax_GetLocatorNote(p, abFound, acText, acText, ad, &n); }, 11},
        {"ax_AddNoteProperty", [&](AX_ELEMENT* p) { return ax_AddNoteProperty(p, "ID", "x"); }, 99},
        {"ax_AddNoteTextBox", [&](AX_ELEMENT* p) { return ax_AddNoteTextBox(p, s_adPoint, s_adUnit); }, 1},
        {"ax_GetNoteFrameType", [&](AX_ELEMENT* p) { return ax_GetNoteFrameType(p, &bFound, &n); }, 11},
        {"ax_GetNoteRelatedElement", [&](AX_ELEMENT* p) { return ax_GetNoteRelatedElement(p, &n, &apz, &n, &apz); }, 1},
        {"ax_SetDimensionFlag", [&](AX_ELEMENT* p) { return ax_SetDimensionFlag(p, AX_DIMFLAG_COLOR, 1); }, 1},
        {"ax_AddDimensionPrefix", [&](AX_ELEMENT* p) { return ax_AddDimensionPrefix(p, "x"); }, 1},
        {"ax_AddDimensionTolerance", [&](AX_ELEMENT* p) { return ax_AddDimensionTolerance(p, 1, 0.0, 1.0); }, 1},
        {"ax_AddDimensionWitness", [&](AX_ELEMENT* p) { return ax_AddDimensionWitness(p, ad, ad, 0, 0, 0, 0); }, 2},
        {"ax_GetDimensionWitness", [&](AX_ELEMENT* p) { return ax_GetDimensionWitness(p, &n, &pd, &pd, &pd, &pd, &pi, &pi); }, 11},
        {"ax_GetDimensionSymbol", [&](AX_ELEMENT* p) { return ax_GetDimensionSymbol(p, &n, &pi, &pi); }, 11},
        {"ax_GetDimensionTextSize", [&](AX_ELEMENT* p) { return ax_GetDimensionTextSize(p, ad); }, 11},
        {"ax_AddGDTFrameArrowHead", [&](AX_ELEMENT* p) { return ax_AddGDTFrameArrowHead(p, s_adPoint); }, 2},
        {"ax_GetGDTPrePostfix", [&](AX_ELEMENT* p) { return ax_GetGDTPrePostfix(p, &bFound, &bFound, acText, acText); }, 11},
        {"ax_AddGDTSymbol", [&](AX_ELEMENT* p) { return ax_AddGDTSymbol(p, 1, 2); }, 1},
        {"ax_GetDatumArowPosi2", [&](AX_ELEMENT* p) { return ax_GetDatumArowPosi2(p, 3, &n, ad); }, 11},
        {"ax_AddPolyline2DFrame", [&](AX_ELEMENT* p) { return ax_AddPolyline2DFrame(p, s_adPoint, s_adUnit, s_adPoint); }, 21},
        {"ax_AddPolyline3DPoly", [&](AX_ELEMENT* p) { return ax_AddPolyline3DPoly(p, 1, 1, s_adPoint); }, 21},
        {"ax_GetPolyline2DPoly", [&](AX_ELEMENT* p) { return ax_GetPolyline2DPoly(p, &n, &pi, &pi, &ppd); }, 11},
        {"ax_GetPolyline2DFrame", [&](AX_ELEMENT* p) { return ax_GetPolyline2DFrame(p, &bFound, ad, ad, ad); }, 11},
    };
    struct Handle {
        const char* acName;
        AX_ELEMENT* pzHandle;
    };
    // The face and the body record are live and are refused for their kind; the weld is of the
    // right kind for the spot weld functions and is refused there for being deleted.
    const Handle azHandle[] = {
        {"null", nullptr},
        {"a face", m_zCubeA.vFace[0]},
        {"a body record", BodyA()},
        {"a deleted attribute", m_pzDeleted},
    };
    for (const Handle& h : azHandle) {
        for (const Case& c : vCase) {
            SCOPED_TRACE(std::string(c.acName) + " with " + h.acName);
            QrvErrorLogScope zLog;
            // The marks are set again for each call, so that a function that writes an output
            // fails its own case and not those after it. -7.0 has an exact binary form, which lets
            // EXPECT_EQ compare it.
            std::fill(ad, ad + 9, -7.0);
            acText[0] = '#';
            pi = nullptr;
            pd = nullptr;
            ppd = nullptr;
            apz = nullptr;
            pp = nullptr;
            EXPECT_EQ(c.iExpected, c.fn(h.pzHandle));
            // The code alone would not show who reported: the failure has to be logged under the
            // interface function that was called, not under a helper.
            EXPECT_TRUE(QrvErrorLogScope::HasName(c.acName));
            EXPECT_EQ(-7.0, ad[0]);
            // Even an empty text would be noticed, as its closing zero replaces the mark.
            EXPECT_EQ('#', acText[0]);
            EXPECT_EQ(nullptr, pi);
            EXPECT_EQ(nullptr, pd);
            EXPECT_EQ(nullptr, ppd);
            EXPECT_EQ(nullptr, apz);
            EXPECT_EQ(nullptr, pp);
        }
    }
}

TEST_F(PmiHandleTest, CreatorsRefuseOwnersThatHoldNoAttributes)
{
    AX_MATERIAL_COLOR zColor = {};
    ASSERT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
    const int aiSide[2] = {0, 0};
    const double adSide[2] = {0.0, 0.0};
    AX_ELEMENT* pzOut = nullptr;
    struct Case {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fn;
        int iExpected;
    };
    // Most creators get -1 and so ask for an id one above the owner's largest, which ObtainId
    // cannot find without a usable owner. ax_CreateLocator gets 4, an id that is taken as it
    // stands, so its refusal has to come from a later step.
    const std::vector<Case> vCase = {
        {"ax_CreateSpotWeld2", [&](AX_ELEMENT* p) { return ax_CreateSpotWeld2(-1, p, 0, nullptr, 0, 1, 1, 0, 1, 0, 1, 1, &pzOut); }, 2},
        {"ax_CreateLineWeld2", [&](AX_ELEMENT* p) { return ax_CreateLineWeld2(-1, p, 0, nullptr, 0, 1, 1, 0, 0, 0, 0, 0, 0, aiSide, adSide, aiSide, adSide, &pzOut); }, 2},
        {"ax_CreateLocator", [&](AX_ELEMENT* p) { return ax_CreateLocator(4, p, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, &pzOut); }, 3},
        {"ax_CreateNote2", [&](AX_ELEMENT* p) { return ax_CreateNote2(-1, p, 0, nullptr, &pzOut); }, 99},
        {"ax_CreateAxis3", [&](AX_ELEMENT* p) { return ax_CreateAxis3(-1, p, 0, 0, 0, 0, 0, zColor, 0, "a", s_adPoint, s_adUnit, s_adUnit, s_adUnit, &pzOut); }, 1},
        {"ax_CreateDimension2", [&](AX_ELEMENT* p) { return ax_CreateDimension2(-1, p, 1, 1.0, 0, nullptr, &pzOut); }, 2},
        {"ax_CreateGDTFrame2", [&](AX_ELEMENT* p) { return ax_CreateGDTFrame2(-1, p, 1, nullptr, 0, nullptr, "F", 0, 1, 1, 0, &pzOut); }, 2},
        {"ax_CreateGDTZone2", [&](AX_ELEMENT* p) { return ax_CreateGDTZone2(-1, p, 0.1, 0, 0, nullptr, &pzOut); }, 3},
        {"ax_CreateDatum2", [&](AX_ELEMENT* p) { return ax_CreateDatum2(-1, p, 3, 0, 0, 0, nullptr, "D", &pzOut); }, 2},
        {"ax_CreatePolyline2", [&](AX_ELEMENT* p) { return ax_CreatePolyline2(-1, p, 0, nullptr, 0, 0, 1, 1, 0, &pzOut); }, 11},
    };
    // A body record is left out here, unlike in the handles above, because a body can own
    // attributes. A null owner is refused as well and does not stand for the current model.
    const AX_ELEMENT* const apzOwner[] = {nullptr, m_zCubeA.vFace[0], m_pzDeleted};
    for (const AX_ELEMENT* pzOwner : apzOwner) {
        for (const Case& c : vCase) {
            SCOPED_TRACE(c.acName);
            QrvErrorLogScope zLog;
            EXPECT_EQ(c.iExpected, c.fn(const_cast<AX_ELEMENT*>(pzOwner)));
            EXPECT_EQ(nullptr, pzOut);
            // The weld made in SetUp is deleted and does not count, so zero means that the refused
            // creator left no half-made attribute behind.
            EXPECT_EQ(0u, AttributeCount());
        }
    }
}

} // namespace
