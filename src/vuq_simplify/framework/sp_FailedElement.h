// Failed-element marks and the failed-removal log. A removal driver marks
// the faces of each feature it tries with the original-feature marker
// (54); the faces that still carry it when the driver is done could not be
// simplified and become failed elements (marker 1000069). A failed feature
// is written to the processing log with one record for the feature and one
// for each of its faces.
//
// Every function returns 0, or 99 after an exception logged under its own
// name, unless said otherwise. Single-threaded.
#ifndef SP_FAILED_ELEMENT_H
#define SP_FAILED_ELEMENT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

// Bit of the failure reasons: the removal was cancelled because it made
// faces interfere.
enum : int { SP_FAILURE_CANCELLED_FOR_INTERFERENCE = 0x20 };

int sp_MarkFailedElement(AX_ELEMENT* pzElement);
// *pbIsFailed (required, "pbIsFailed") 1 when the element carries the mark.
int sp_IsFailedElement(AX_ELEMENT* pzElement, int* pbIsFailed);
// Every failed-element mark of the model; the first deletion that fails
// ends it with 99, leaving the rest.
int sp_RemoveAllFailedElementAttr();
// Faces with the original-feature marker become failed faces; the body's
// original-feature markers go when bDeleteMarkers.
int sp_ConvertOrgFeatureFacesToFailedFacesInBody(_AX_BODY* pzBody, bool bDeleteMarkers = true);
// Failed faces get the original-feature marker; the body's failed-element
// marks go when bDeleteMarkers.
int sp_ConvertFailedFacesToOrgFeatureFacesInBody(_AX_BODY* pzBody, bool bDeleteMarkers = true);
// Writes the records of one failed feature of the type (501 fillet, 504
// hole, 508 chamfer, 514 and 1000063 step, 515 groove, 525 slot, 1000089
// boss or rib) and marks its faces failed; -1 for any other type, nothing
// written or marked.
int sp_LogFailedFeatureRemoval(_AX_BODY* pzBody, const st_ElementIdSet& setFace, int iFeatureType, int iReasonBits);

// Holds a body while a driver tries its features; on the way out every
// face still marked as an original feature becomes a failed face.
class st_FailedFaceCollector {
public:
    explicit st_FailedFaceCollector(_AX_BODY* pzBody) : m_pzBody(pzBody) {}
    ~st_FailedFaceCollector();
    st_FailedFaceCollector(const st_FailedFaceCollector&) = delete;
    st_FailedFaceCollector& operator=(const st_FailedFaceCollector&) = delete;
    // Marks each face with the original-feature marker.
    int MarkFeatureFaces(const st_ElementIdSet& setFace);

private:
    _AX_BODY* m_pzBody;
};

#endif
