// Preparation of the extending faces that close a chain of free edges: the
// edges ordered into a directed chain with the face of each, the chain cut
// into runs on one face (one extending face per run) with a try position at
// every junction, and the removal of an extending face from the chain by
// joining its two neighbours with a new try position.
//
// Extending faces are kept in a deque and try positions in a vector that
// is reserved before it is filled: each holds pointers to the other, so
// neither may move. All return 0, or 99 after a failure logged under their
// own name.
#ifndef AX_PREPARE_EXTENDING_FACE_H
#define AX_PREPARE_EXTENDING_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <deque>
#include <vector>

// The non-degenerate edges (apzFace: one face per edge, entries may be
// null; an edge without a given face must have exactly one, else "not free
// edge") as a directed chain with the face of each entry. A closed chain
// starts where its runs change face, or, all on one face, where it crosses
// that face's seam from one side to the other. The vectors replace the
// caller's; *pbOpen tells whether the chain is open.
int ax_RefineEdgeSequenceToExtend(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace,
                                  std::vector<vuq::KtpDirectedEdge>* pvzEdge, std::vector<AX_ELEMENT*>* pvpzFace,
                                  bool* pbOpen);

// One extending face per run of the chain on one face (each creates its
// trim-info attribute), n + 1 try positions for an open chain, n for a
// closed one (room for 2 n + 2). pbOpen may be null.
int ax_PrepareExtendingFace(const std::vector<vuq::KtpDirectedEdge>& vzEdge, const std::vector<AX_ELEMENT*>& vpzFace,
                            std::deque<vuq::KtpExtendingFace>* pvzFaceData, std::vector<vuq::KtpIntTryPos>* pvzIntTry,
                            bool* pbOpen = nullptr);

// Joins the extending faces before and after pzFace by a new try position
// (the last of pvzIntTry, which must be the vector ax_PrepareExtendingFace
// filled for its chain); the neighbours take the old positions'
// intersection edges into their faces and are to be computed again. Nothing
// changes (*pbAdded false) when the neighbours lie on surfaces that do not
// meet, or when there is no neighbour.
int ax_CreateNewIntTryPosAndUpdateNeighborFace(vuq::KtpExtendingFace* pzFace, bool* pbAdded,
                                               std::vector<vuq::KtpIntTryPos>* pvzIntTry);

#endif
