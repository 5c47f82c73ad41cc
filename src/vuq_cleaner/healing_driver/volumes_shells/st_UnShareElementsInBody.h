// The one driver of the unsharing among volumes and among shells: the
// body's faces, then its edges, then its vertices, each list taken after
// the previous pass, so copies made by one pass are seen by the next.
#ifndef ST_UN_SHARE_ELEMENTS_IN_BODY_H
#define ST_UN_SHARE_ELEMENTS_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

typedef int (*ST_UNSHARE_ELEMENT)(AX_ELEMENT* pzElement, int* pbDone, int* pnOut, AX_ELEMENT*** ppzOut);

struct StUnShareFunctions {
    ST_UNSHARE_ELEMENT pfFace;
    ST_UNSHARE_ELEMENT pfEdge;
    ST_UNSHARE_ELEMENT pfVertex;
};

// 0; 1 null body; 11, 21, 31 the face, edge and vertex lists; 12, 22, 32
// the first element whose unsharing failed.
int st_UnShareElementsInBody(const char* acName, AX_ELEMENT* pzBody, const StUnShareFunctions& zFunctions);

#endif
