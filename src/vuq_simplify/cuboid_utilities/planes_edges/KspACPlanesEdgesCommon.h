// Small shared pieces of the plane and edge construction.
#ifndef KSP_AC_PLANES_EDGES_COMMON_H
#define KSP_AC_PLANES_EDGES_COMMON_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

namespace KspACPlanes {

// An element array handed out by a kernel call, taken over and freed.
std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** apz);
// Raises the callee's name when the call failed.
void Must(int iRc, const char* acCallee);
void VertexCod(AX_ELEMENT* pzVertex, double ad[3]);
double Dist(const double a[3], const double b[3]);
// Model tolerance of the index, never below model tolerance 0.
double ModelTol(int iIndex);
// The UV curves of an STEdge with the STEdge's direction of each.
void STEdgeUvcs(AX_ELEMENT* pzSTEdge, std::vector<AX_ELEMENT*>& vUvc, std::vector<int>& vDir);
// The original terminal vertices of an STEdge with UV curves.
void OrgTerminalVertices(const std::vector<AX_ELEMENT*>& vUvc, const std::vector<int>& vDir, AX_ELEMENT* apz[2]);

} // namespace KspACPlanes

#endif
