// The faces that form one sheet with a start face: a walk across edges,
// taking the other face at a manifold edge and the rotationally nearest one
// (in a chosen sense) at a non-manifold edge, with the edges where it had
// to stop and whether the faces reached close by topology.
//
// Above debug level 6 the walk writes neutral files for inspection into the
// working directory: "TraceFacesAlongShell_NonManiFaces_<n>.qox" (with
// "_edge" and "_face" companions) at the first reached face that sits among
// non-manifold edges, and "TraceFacesAlongShell_PntOnEdgeCannotTrace_<n>.qox"
// with a marker at each inconsistent edge; each kind numbers its files with
// a process-wide counter and prints the name on standard error.
#ifndef AX_TRACE_FACES_ALONG_SHELL_H
#define AX_TRACE_FACES_ALONG_SHELL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <cstdint>

// tol: the calculation tolerances (ax_GetTol); dAngleLimit in degrees for
// the neighbour choice (0 or less: none). A stop face (pzStopFaces may be
// null) reached across an edge is included but not walked from, and left
// out of the choice at non-manifold edges. bPositiveSense picks the next
// face in the positive sense of rotation, else the negative one. An edge
// whose neighbour is chosen differently from its two sides is
// inconsistent: the rest of that loop is left, and unless
// bContinueOnInconsistency the walk ends there. pzFaces receives the faces
// reached (inserted), pzStopEdges (may be null) the edges where no
// neighbour could be chosen, *pbClosed 1 when the faces reached form a
// closed shell by topology. The faces must lie in the current body, where a
// temporary shell is made for the closedness test. 0; 99 when a step failed
// (logged with its name), the outputs holding what was inserted before.
int ax_TraceFacesAlongShell(const double adTol[3], double dAngleLimit, AX_ELEMENT* pzStartFace,
                            const st_ElementIdSet* pzStopFaces, int bPositiveSense, int bContinueOnInconsistency,
                            st_ElementIdSet* pzFaces, st_ElementIdSet* pzStopEdges, int* pbClosed);

// A vertex at the point (model units) in the current body with the next
// free vertex id, layer iAttribute, display and pick 1, symbol 0 and the
// colour number. ppzVertex may be null. 0; 99 (logged).
int ax_CreateVertex(int iAttribute, int iColor, const double adPoint[3], AX_ELEMENT** ppzVertex);

// Saves the two debug-file counters and puts them back when it goes out of
// scope; Set gives them other values meanwhile.
class KtpAutoRestoreTraceFileCounters {
public:
    KtpAutoRestoreTraceFileCounters();
    ~KtpAutoRestoreTraceFileCounters();
    KtpAutoRestoreTraceFileCounters(const KtpAutoRestoreTraceFileCounters&) = delete;
    KtpAutoRestoreTraceFileCounters& operator=(const KtpAutoRestoreTraceFileCounters&) = delete;

    void Set(int32_t iNonManiFaces, int32_t iCannotTrace);
    // The numbers the next files of each kind will carry.
    static int32_t NonManiFaces();
    static int32_t CannotTrace();

private:
    int32_t m_iNonManiFaces;
    int32_t m_iCannotTrace;
};

#endif
