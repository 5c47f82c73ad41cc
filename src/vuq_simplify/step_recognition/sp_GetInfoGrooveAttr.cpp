/*
 * Reads a groove in two phases. After the type check, the face lists and the requested numbers go
 * from the format-3 attribute into locals; only then are the outputs written. A requested number
 * that is missing raises and ends in 99 with no output touched.
 */
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/st_StepAttrCommon.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

int sp_GetInfoGrooveAttr(AX_ELEMENT* pzAttr, int* pnWall, AX_ELEMENT*** papzWall, int* pnBottom,
                         AX_ELEMENT*** papzBottom, int* pnTop, AX_ELEMENT*** papzTop, double* pdMaxHeight,
                         double aadHeightLoc[2][3], double* pdMaxWidth, double aadWidthLoc[2][3])
{
    return KXU_GUARD_RC("sp_GetInfoGrooveAttr", 99, [&] {
        ststep::CheckType(pzAttr, AX_SP_GROOVE);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = ststep::Qox3(pzAttr);
        const std::vector<AX_ELEMENT*> vWall = ststep::ReadList(pzQox3, SP_KEY_GROOVE_WALL_FACE);
        const std::vector<AX_ELEMENT*> vBottom = ststep::ReadList(pzQox3, SP_KEY_GROOVE_BOTTOM_FACE);
        const std::vector<AX_ELEMENT*> vTop = ststep::ReadList(pzQox3, SP_KEY_GROOVE_TOP_FACE);
        // Height, its points, width, its points; a value asked for must be
        // there. Nothing is handed out before all are read.
        double dHeight = 0.0, dWidth = 0.0;
        double aadH[2][3] = {}, aadW[2][3] = {};
        // Both helpers raise with the property key as the text, so the failure names the missing
        // value.
        auto value = [&](const char* acKey, double* pd) {
            if (!pzQox3->GetFloatingPointProperty(mox::KxmPropertyKey(acKey), pd))
                AX_RAISE(acKey);
        };
        auto points = [&](const char* const aacKey[2], double aad[2][3]) {
            for (int k = 0; k < 2; ++k)
                if (!pzQox3->GetFloatingPoint3Property(mox::KxmPropertyKey(aacKey[k]), aad[k]))
                    AX_RAISE(aacKey[k]);
        };
        // Only what the caller asks for is required: a groove without a width still reads if
        // pdMaxWidth and aadWidthLoc are null.
        if (pdMaxHeight != nullptr)
            value(SP_KEY_GROOVE_MAX_HEIGHT, &dHeight);
        if (aadHeightLoc != nullptr)
            points(SP_KEY_GROOVE_MAX_HEIGHT_LOC, aadH);
        if (pdMaxWidth != nullptr)
            value(SP_KEY_GROOVE_MAX_WIDTH, &dWidth);
        if (aadWidthLoc != nullptr)
            points(SP_KEY_GROOVE_MAX_WIDTH_LOC, aadW);
        // An array is handed out only together with its count, since the caller could not know its
        // length otherwise.
        ststep::HandOut(vWall, pnWall, pnWall != nullptr ? papzWall : nullptr);
        ststep::HandOut(vBottom, pnBottom, pnBottom != nullptr ? papzBottom : nullptr);
        ststep::HandOut(vTop, pnTop, pnTop != nullptr ? papzTop : nullptr);
        if (pdMaxHeight != nullptr)
            *pdMaxHeight = dHeight;
        // The two points of three coordinates lie one after the other in memory, so six doubles
        // are copied at once.
        if (aadHeightLoc != nullptr)
            std::copy(&aadH[0][0], &aadH[0][0] + 6, &aadHeightLoc[0][0]);
        if (pdMaxWidth != nullptr)
            *pdMaxWidth = dWidth;
        if (aadWidthLoc != nullptr)
            std::copy(&aadW[0][0], &aadW[0][0] + 6, &aadWidthLoc[0][0]);
        return 0;
    });
}
