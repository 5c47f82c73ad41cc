// Where a path made by the shell-path functions meets a B-rep edge: the
// edge and the parameter on its curve (null and -1 for no edge).
#ifndef ST_EDGE_INTERSECTION_DATA_H
#define ST_EDGE_INTERSECTION_DATA_H

#include "hdr/ax_ElementRecord.h"

namespace vuq_shell_path {

struct EdgeIntersectionData {
    AX_ELEMENT* pzEdge = nullptr;
    double dParam = -1.0;
};

} // namespace vuq_shell_path

#endif
