// The partly duplicate parts between two face arrays, extracted as faces:
// each overlap of a face of the first array with one of the second is cut
// out of copies of the two, one copy of each duplicate pair is kept, and
// the kept copies are handed out. The given faces stay as they are.
#ifndef AX_EXTRACT_FACES_DUPLICATE_PARTLY_IN_2_FACE_ARRAYS_H
#define AX_EXTRACT_FACES_DUPLICATE_PARTLY_IN_2_FACE_ARRAYS_H

#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "hdr/ax_ElementRecord.h"

// dTol the coincidence tolerance, adTolMesh the mesh tolerance pair,
// dTolArea the least overlap area of a pair, bBoundary whether pairs are
// confirmed by their boundaries. *psetExtractedFace (required) is replaced
// by the kept copies, new faces of the faces' body. 0; 33 a cleaner failed
// under an interrupt request; 99 an exception (pushed under the function's
// name).
int ax_ExtractFacesDuplicatePartlyIn2FaceArrays(int nFace0, AX_ELEMENT** apzFace0, int nFace1,
                                                AX_ELEMENT** apzFace1, double dTol, const double adTolMesh[2],
                                                double dTolArea, int bBoundary,
                                                KtpFacesDuplicateCleaner::ElementSet* psetExtractedFace);

#endif
