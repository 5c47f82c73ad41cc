/*
 * Creates frame attributes in the model, adds properties to them and reads those back.
 * ax_CreateGDTFrame works out an owner and calls ax_CreateGDTFrame2, which checks the input,
 * creates the attribute, relates the elements and writes the value entries; ax_CreateGDTFrame3
 * calls it too and then puts further elements at the head of the related list. During creation a
 * NewAttribute holds the frame until HandOut, so a failure before that leaves nothing behind. The
 * adders store text properties, and the getters look up the same keys.
 */
#include "vuq_element/qox3_interface/ax_CreateGDTFrame.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuGuard.h"

using namespace st_pmi;

namespace {

// Pairs the adder's name with its function, so that AddPoint and AddPosition write through
// ax_AddGDTFrameProperty and keep its check for PMI_GDT_FRAME.
const Kind s_zFrame = {"ax_AddGDTFrameProperty", ax_AddGDTFrameProperty};

// Both limits are themselves valid: 1 and 14 pass, 0 and 15 are refused.
enum : int {
    ST_FRAME_TYPE_MIN = 1,
    ST_FRAME_TYPE_MAX = 14,
};

} // namespace

int ax_CreateGDTFrame(int iId, int iFrameType, AX_ELEMENT* pzTolerancedElement, int nElement,
                      AX_ELEMENT** apzElement, const char* acName, int iLayer, int iVisible, int iPickable,
                      int iColor, AX_ELEMENT** ppzFrame)
{
    const char* const acFunction = "ax_CreateGDTFrame";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        AX_ELEMENT* pzOwner = nullptr;
        if (pzTolerancedElement != nullptr) {
            _AX_BODY* pzBody = nullptr;
            // Only a result above zero counts as an error; after any other result a body still
            // null falls through to the first zone and then to the model.
            if (ElementBody(pzTolerancedElement, &pzBody) > 0)
                return ax_Fail(acFunction, 2, "ax_GetElementBody");
            pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
        }
        // A frame of no body goes where its first zone is.
        if (pzOwner == nullptr && nElement > 0 && apzElement != nullptr) {
            // The first element alone decides; the owners of later elements are not compared with
            // it.
            if (ax_GetAttrOwner(apzElement[0], nullptr, &pzOwner) != 0)
                return ax_Fail(acFunction, 2, "ax_GetAttrOwner");
        }
        if (pzOwner == nullptr)
            pzOwner = reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
        // Callers see one code for every failure inside: frame type 15 gives 1 there but 4 here,
        // and only the error log tells the cause.
        if (ax_CreateGDTFrame2(iId, pzOwner, iFrameType, pzTolerancedElement, nElement, apzElement, acName, iLayer,
                               iVisible, iPickable, iColor, ppzFrame) != 0)
            return ax_Fail(acFunction, 4, "ax_CreateGDTFrame2");
        return 0;
    });
}

int ax_CreateGDTFrame2(int iId, AX_ELEMENT* pzOwner, int iFrameType, AX_ELEMENT* pzTolerancedElement, int nElement,
                       AX_ELEMENT** apzElement, const char* acName, int iLayer, int iVisible, int iPickable,
                       int iColor, AX_ELEMENT** ppzFrame)
{
    const char* const acFunction = "ax_CreateGDTFrame2";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        if (iFrameType < ST_FRAME_TYPE_MIN || iFrameType > ST_FRAME_TYPE_MAX)
            return ax_Fail(acFunction, 1, "Invalid type range");
        if (nElement < 0 || (nElement > 0 && apzElement == nullptr))
            return ax_Fail(acFunction, 1, "NULL Input");
        int iNewId = 0;
        // The trailing number of this step and of those below is the code it returns on failure: 2
        // for the id, then 3, 10, 11 and 5.
        if (const int iRc = ObtainId(acFunction, pzOwner, iId, &iNewId, 2))
            return iRc;
        NewAttribute zFrame(acFunction);
        if (const int iRc = zFrame.Create(iNewId, PMI_GDT_FRAME, pzOwner, 3))
            return iRc;
        // Has to stay ahead of RelateAll, because the related list keeps the order in which
        // elements are attached and the toleranced element must be its first entry.
        if (pzTolerancedElement != nullptr) {
            if (const int iRc = zFrame.Relate(pzTolerancedElement, 10))
                return iRc;
        }
        if (const int iRc = zFrame.RelateAll(nElement, apzElement, 11))
            return iRc;
        // The order is the stored layout, so it must not change. Each integer takes eight
        // characters: layer 2, visible 5, pickable 0 and colour 11 give one entry of 32 characters
        // reading 2, 1, 0, 11, as Flag01 turns 5 into 1. The default name uses iNewId because iId
        // may be negative.
        const std::vector<std::string> vEntry = {
            FormatInt(iFrameType),
            FormatInt(iLayer) + FormatInt(Flag01(iVisible)) + FormatInt(Flag01(iPickable)) + FormatInt(iColor),
            GdtName(acName, iNewId),
        };
        if (const int iRc = zFrame.AddEntries(vEntry, 5))
            return iRc;
        // Must follow the last step that can fail, since the frame is no longer deleted on return
        // after this.
        zFrame.HandOut(ppzFrame);
        return 0;
    });
}

int ax_CreateGDTFrame3(int iId, AX_ELEMENT* pzOwner, int iFrameType, int nFirst, AX_ELEMENT** apzFirst, int nElement,
                       AX_ELEMENT** apzElement, const char* acName, int iLayer, int iVisible, int iPickable,
                       int iColor, AX_ELEMENT** ppzFrame)
{
    const char* const acFunction = "ax_CreateGDTFrame3";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        // Tested first, so that a call with nowhere to put its result makes no frame.
        if (ppzFrame == nullptr)
            return ax_Fail(acFunction, 1, "NULL output pointer");
        NewAttribute zFrame(acFunction);
        // A local pointer takes the frame, so the caller's pointer stays as it was if an
        // attachment fails later.
        AX_ELEMENT* pzFrame = nullptr;
        if (ax_CreateGDTFrame2(iId, pzOwner, iFrameType, nullptr, nElement, apzElement, acName, iLayer, iVisible,
                               iPickable, iColor, &pzFrame) != 0)
            return ax_Fail(acFunction, 11, "ax_CreateGDTFrame2");
        // ax_CreateGDTFrame2 has already let go of the finished frame; adopting it here is what
        // gets it deleted when the next step fails.
        zFrame.Adopt(pzFrame);
        // A negative nFirst is caught only here, after creation, and shares code 21 with a failed
        // attachment. Attaching at the front leaves these elements ahead of the zones related
        // earlier.
        if (nFirst < 0 || zFrame.RelateFirstAll(nFirst, apzFirst, 21) != 0)
            return ax_Fail(acFunction, 21, "ax_AttachFirstAttribute");
        zFrame.HandOut(ppzFrame);
        return 0;
    });
}

int ax_AddGDTFrameProperty(AX_ELEMENT* pzFrame, const char* acKey, const char* acText)
{
    const char* const acName = "ax_AddGDTFrameProperty";
    return KXU_GUARD_RC(acName, 99, [&] { return AddTypedProperty(acName, PMI_GDT_FRAME, pzFrame, acKey, acText); });
}

int ax_AddGDTFrameArrowHead(AX_ELEMENT* pzFrame, const double* adPoint)
{
    const char* const acName = "ax_AddGDTFrameArrowHead";
    return KXU_GUARD_RC(acName, 99, [&] { return AddPoint(acName, s_zFrame, pzFrame, "ARWPOSI", adPoint); });
}

// Direction and normal may be null and are then not stored. A normal of (0, 0, 5) is stored at
// unit length, so its last component reads back as 1.
int ax_AddGDTPosition(AX_ELEMENT* pzFrame, const double* adPosition, const double* adDirection,
                      const double* adNormal)
{
    const char* const acName = "ax_AddGDTPosition";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return AddPosition(acName, s_zFrame, pzFrame, adPosition, adDirection, adNormal); });
}

int ax_GetGDTFrameAllProperty(AX_ELEMENT* pzFrame, int* pnCount, char*** pppKey, char*** pppText)
{
    return ax_GetAttributeAllProperty(pzFrame, pnCount, pppKey, pppText);
}

int ax_GetGDTFrameArowPosi(AX_ELEMENT* pzFrame, int* pbFound, double* adPoint)
{
    const char* const acName = "ax_GetGDTFrameArowPosi";
    // OPTIONAL allows a null triple for callers who only want the flag. A missing key is no error:
    // the result is 0 and the flag is 0.
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzFrame, "ARWPOSI", 3, pbFound, adPoint, OPTIONAL, 21); });
}

int ax_GetGDTFrameDirection(AX_ELEMENT* pzFrame, int* pbFound, double* adDirection)
{
    const char* const acName = "ax_GetGDTFrameDirection";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzFrame, "DIRC", 3, pbFound, adDirection, OPTIONAL, 21); });
}

int ax_GetGDTFrameNormal(AX_ELEMENT* pzFrame, int* pbFound, double* adNormal)
{
    const char* const acName = "ax_GetGDTFrameNormal";
    // The last argument is this getter's own failure code: 31 for "NORM" and "POSI", but 21 for
    // "ARWPOSI" and "DIRC".
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzFrame, "NORM", 3, pbFound, adNormal, OPTIONAL, 31); });
}

int ax_GetGDTFramePosition(AX_ELEMENT* pzFrame, int* pbFound, double* adPosition)
{
    const char* const acName = "ax_GetGDTFramePosition";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetReals(acName, pzFrame, "POSI", 3, pbFound, adPosition, OPTIONAL, 31); });
}

int ax_GetGDTFrameProperty(AX_ELEMENT* pzFrame, const char* acKey, int* pbFound, char* pcText)
{
    const char* const acName = "ax_GetGDTFrameProperty";
    // The buffer has no size argument, so the caller must provide room for PMI_TEXT_LENGTH
    // characters and the closing zero, 257 in all.
    return KXU_GUARD_RC(acName, 99,
                        [&] { return GetText(acName, pzFrame, acKey, pbFound, pcText, PMI_TEXT_LENGTH, OPTIONAL); });
}
