// The camera section of the comparison log, written from the summary.
#include "vuq_file/log/comparison/RkdDiffSummary.h"

#include "vuq_element/element_ops/assembly_compare/q3_GetAttrCompResultOn1To1ElemData.h"
#include "vuq_file/log/comparison/AutoCloseXmlTag.h"
#include "vuq_file/log/comparison/st_OutputAttrDiff.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"

#include "mox_attribute/KxmCamera.h"
#include "mox_attribute/KxmCameraBase.h"
#include "mox_attribute/KxmCameraFolder.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {

// Returns the element as an attribute if it is a camera or a capture, otherwise null. Callers have
// to check for null before they use the result.
KxmSmartPtr<mox::KxmAttribute> st_CameraAttribute(const KxmSmartPtr<mox::KxmElement>& pzCamera)
{
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    // The cast comes first because the type can be asked only of an attribute; the short circuit
    // skips the type checks when the cast fails.
    if (!pzCamera.DynamicCast(pzAttr) ||
        (pzAttr->GetAttributeType() != mox::AX_CAMERA && pzAttr->GetAttributeType() != mox::AX_CAPTURE))
        pzAttr = nullptr;
    return pzAttr;
}

} // namespace

// Writes the counts, then the cameras without a partner, then one element per differing pair. What
// was written before a failure stays in the log.
int RkdDiffSummary::WriteCameraDiff()
{
    // The tag guards live inside the lambda, so an exception closes the open elements on its way
    // out, before the guard turns it into the return code 99.
    return KXU_GUARD_RC("RkdDiffSummary::WriteCameraDiff", static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        AutoCloseXmlTag zCameraDiff("CameraDiff");
        zCameraDiff.OpenTag();
        const struct {
            const char* acTag;
            int32_t eType;
        } azCount[] = {{"DiffCameraViewDirectionNum", KRK_ATTR_RESULT_TYPE_CAMERA_VIEW_DIRECTION},
                       {"DiffCameraTransformationVectorNum", KRK_ATTR_RESULT_TYPE_CAMERA_TRANSFORMATION_VEC},
                       {"DiffCameraClippingPlaneNum", KRK_ATTR_RESULT_TYPE_CAMERA_CLIPPING_PLANE},
                       {"DiffCameraElementVisibilityNum", KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_VISIBILITY},
                       {"DiffCameraPmiVisibilityNum", KRK_ATTR_RESULT_TYPE_CAMERA_PMI_VISIBILITY},
                       {"DiffCameraElementColorNum", KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_COLOR}};
        for (const auto& z : azCount) {
            // A lookup with find leaves the map unchanged, where the index operator would insert a
            // zero entry for each type not counted. A missing type is written as 0.
            auto it = mapCameraDiffNumByResultType.find(z.eType);
            zWriter.WriteTagOneAttr(z.acTag, "number",
                                    RkdFmtLd(it == mapCameraDiffNumByResultType.end() ? 0 : it->second).c_str());
        }
        // The wrapper element is left out when both sets are empty, so a log without such cameras
        // has no empty NoCorreCamera.
        if (!setNoCorreSourceCamera.empty() || !setNoCorreTargetCamera.empty()) {
            AutoCloseXmlTag zNoCorre("NoCorreCamera");
            zNoCorre.OpenTag();
            for (const KxmSmartPtr<mox::KxmElement>& pz : setNoCorreSourceCamera)
                WriteCameraInfo(pz, 1);
            for (const KxmSmartPtr<mox::KxmElement>& pz : setNoCorreTargetCamera)
                WriteCameraInfo(pz, 0);
        }
        // Source and target are joined by correspondence id. A source id that the target map lacks
        // ends the whole section, so later pairs are not written.
        for (const auto& zEntry : mapCorreIdToAttrCameraDiffSource) {
            auto it = mapCorreIdToAttrCameraDiffTarget.find(zEntry.first);
            if (it == mapCorreIdToAttrCameraDiffTarget.end())
                throw KxuRuntimeErrorWithMsg("No corresponding camera diff attribute found.", __FILE__, __LINE__);
            WriteCameraDiffEach(zEntry.second.second, it->second.second);
        }
        return 0;
    });
}

// The result type, equal on both sides after the pair was read, picks the element name. The values
// of both sides follow, then the camera.
void RkdDiffSummary::WriteCameraDiffEach(const KxmSmartPtr<mox::KxmAttribute>& pzSource,
                                         const KxmSmartPtr<mox::KxmAttribute>& pzTarget)
{
    KXU_GUARD("RkdDiffSummary::WriteCameraDiffEach", [&] {
        KxmSmartPtr<mox::KxmElement> apzElem[2];
        KRK_COMP_ATTR_RESULT azCompResult[2];
        RkdReadResultPair(&q3_GetCameraAttrCompResultOn1To1ElemData, "q3_GetCameraAttrCompResultOn1To1ElemData", KRK_COMP_ATTR_TAREGT_ELEM_TYPE_CAMERA, pzSource, pzTarget, apzElem, azCompResult);
        const char* acTag = nullptr;
        switch (azCompResult[0].m_eType) {
        case KRK_ATTR_RESULT_TYPE_CAMERA_ROTATION_MATRIX:
            acTag = "DiffCameraRotationMatrix";
            break;
        case KRK_ATTR_RESULT_TYPE_CAMERA_TRANSFORMATION_VEC:
            acTag = "DiffCameraTransformationVector";
            break;
        case KRK_ATTR_RESULT_TYPE_CAMERA_CLIPPING_PLANE:
            acTag = "DiffCameraClippingPlane";
            break;
        case KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_VISIBILITY:
            acTag = "DiffCameraElementVisibility";
            break;
        case KRK_ATTR_RESULT_TYPE_CAMERA_PMI_VISIBILITY:
            acTag = "DiffCameraPmiVisibility";
            break;
        case KRK_ATTR_RESULT_TYPE_CAMERA_VIEW_DIRECTION:
            acTag = "DiffCameraViewDirection";
            break;
        case KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_COLOR:
            acTag = "DiffCameraElementColor";
            break;
        default:
            throw KxuRuntimeErrorWithMsg("unexpected camera diff type", __FILE__, __LINE__);
        }
        // Type and camera are checked before the tag is opened, so a pair rejected here leaves no
        // empty element in the log.
        KxmSmartPtr<mox::KxmAttribute> pzCamera = st_CameraAttribute(apzElem[0]);
        KXU_ASSERT(!pzCamera.IsNull());
        AutoCloseXmlTag zTag(acTag);
        zTag.OpenTag();
        if (st_OutputAttrDiff(azCompResult) != 0)
            throw KxuRuntimeErrorWithMsg("st_OutputAttrDiff", __FILE__, __LINE__);
        // The source camera stands for the pair. Side -1 gives it the neutral tag Camera, as the
        // enclosing element already covers both sides.
        WriteCameraInfo(apzElem[0], -1);
    });
}

void RkdDiffSummary::GetCameraInfo(const KxmSmartPtr<mox::KxmElement>& pzCamera, std::string& strName,
                                   std::string& strType, std::vector<std::string>* pastrFolder)
{
    KXU_GUARD("RkdDiffSummary::GetCameraInfo", [&] {
        KxmSmartPtr<mox::KxmAttribute> pzAttr = st_CameraAttribute(pzCamera);
        KXU_ASSERT(!pzAttr.IsNull());
        mox::KxmCameraBase(pzAttr).GetName(&strName);
        std::string strText;
        // The subtype wins because it is asked first and the second call runs only if the first
        // fails. With type "Ortho" and subtype "Sub" the result is "Sub". With neither, strType
        // keeps the caller's value.
        if (pzAttr->GetTextProperty("CAA/CameraSubType", &strText) ||
            pzAttr->GetTextProperty("CAA/CameraType", &strText))
            strType = strText;
        // Captures and callers without a list stop here, before the list is cleared, so a capture
        // leaves the caller's list as it was.
        if (pastrFolder == nullptr || pzAttr->GetAttributeType() != mox::AX_CAMERA)
            return;
        pastrFolder->clear();
        KxmSmartPtr<mox::KxmAttribute> pzFolder = mox::KxmCamera(pzAttr).GetParentFolder();
        // Walks upwards from the folder holding the camera. The root is added before the loop
        // ends, and a chain without a root ends at the first null parent.
        while (!pzFolder.IsNull()) {
            mox::KxmCameraFolder zFolder(pzFolder);
            std::string strFolder;
            zFolder.GetName(&strFolder);
            pastrFolder->push_back(strFolder);
            if (zFolder.IsRootFolder())
                break;
            pzFolder = zFolder.GetParentFolder();
        }
    });
}

void RkdDiffSummary::WriteCameraInfo(const KxmSmartPtr<mox::KxmElement>& pzCamera, int iSide)
{
    KXU_GUARD("RkdDiffSummary::WriteCameraInfo", [&] {
        std::string strName;
        std::string strType;
        std::vector<std::string> astrFolder;
        // Runs before the tag is opened, so a failure to read the camera writes nothing. It also
        // asserts that the element is a camera or capture, which the use of pzAttr below relies
        // on.
        GetCameraInfo(pzCamera, strName, strType, &astrFolder);
        std::string strComponentId;
        KxmSmartPtr<mox::KxmAttribute> pzAttr = st_CameraAttribute(pzCamera);
        int32_t n = 0;
        std::vector<KxmSmartPtr<mox::KxmElement>> apzRel;
        KxmSmartPtr<mox::KxmComponent> pzComponent;
        // The id is written only if there is exactly one related element and it is a component.
        // With none, several, or for example a face, componentId stays an empty string but the
        // attribute is still written.
        if (pzAttr->GetElementPropertyAsElement("$RelElem", &n, &apzRel) && apzRel.size() == 1 &&
            apzRel[0].DynamicCast(pzComponent))
            strComponentId = RkdFmtLd(pzComponent->GetElementId());
        AutoCloseXmlTag zTag(iSide == 1 ? "SourceCamera" : (iSide == 0 ? "TargetCamera" : "Camera"));
        // A camera without a type gets no type attribute at all, rather than an empty one.
        if (strType.empty())
            zTag.OpenTagTwoAttr("name", strName, "componentId", strComponentId);
        else
            zTag.OpenTagThreeAttr("name", strName, "componentId", strComponentId, "type", strType);
        // Leaves only the lambda; zTag still closes the camera element.
        if (astrFolder.empty())
            return;
        AutoCloseXmlTag zPath("CameraFolderPath");
        zPath.OpenTag();
        const size_t nFolder = astrFolder.size();
        // The list runs from the nearest folder to the root, and the log wants the root as level
        // 0, so it is read backwards. For B, A, Root, level 0 takes index 2 (Root) and level 2
        // takes index 0 (B).
        for (size_t i = 0; i < nFolder; ++i)
            zWriter.WriteTagTwoAttr("CameraFolder", "level", RkdFmtLd(static_cast<int32_t>(i)).c_str(), "folderName",
                                    astrFolder[nFolder - 1 - i].c_str());
    });
}
