// A guard over one body around feature removals: the faces the removals
// create have no colour of their own; when the guard goes, every group of
// new uncoloured faces takes the colour of the faces around it, when those
// all carry one and the same colour. A face is new when its id is above
// the largest face id at the guard's making; uncoloured when it has no
// material colour or one that converts to the legacy colour id -1.
#ifndef KSP_AUTO_ASSIGN_NEW_FACE_COLOR_IN_BODY_H
#define KSP_AUTO_ASSIGN_NEW_FACE_COLOR_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

class KspAutoAssignNewFaceColorInBody {
public:
    explicit KspAutoAssignNewFaceColorInBody(_AX_BODY* pzBody);
    // Colours; never lets an exception out.
    virtual ~KspAutoAssignNewFaceColorInBody();
    KspAutoAssignNewFaceColorInBody(const KspAutoAssignNewFaceColorInBody&) = delete;
    KspAutoAssignNewFaceColorInBody& operator=(const KspAutoAssignNewFaceColorInBody&) = delete;

    // Throws KxuRuntimeErrorWithMsg naming the failed call (groups coloured
    // before stay coloured).
    void AssignFaceColor();

private:
    _AX_BODY* m_pzBody;
    int32_t m_iLastFaceId = 0;
};

#endif
