// Steps that the records relating several elements share: the loop-gap
// records (109, 192), the crossings of UV curves (111, 112, 218, 193, 220)
// and the two UV curves of one edge (106, 190).
#ifndef ST_RECORDS_OF_SEVERAL_ELEMENTS_H
#define ST_RECORDS_OF_SEVERAL_ELEMENTS_H

#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

// ------------------------------------------------------------------ loop gaps

// The setter of a loop-gap record by its row (codes in the record header).
int st_SetLoopGapRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2],
                        AX_ELEMENT* const apzEdge[2], double dGap, AX_ELEMENT** ppzAttr);

using StLoopGapSetter = int (*)(AX_ELEMENT*, AX_ELEMENT* const[2], AX_ELEMENT* const[2], double, AX_ELEMENT**);

// The form of two vertex-edge uses, under acName: uses of no common body
// iBodyCode (a failed look-up) or iBodyCode + 1 ("no common body"); each
// use's edge 11 and vertex 12; then pfSet, 21. With bLogNull a null loop or
// use is logged as 1 ("Null pointer") and the call goes on.
int st_SetLoopGapRecordOfUses(const char* acName, StLoopGapSetter pfSet, int iBodyCode, bool bLogNull,
                              AX_ELEMENT* pzLoop, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2, double dGap,
                              AX_ELEMENT** ppzAttr);

// The getter of a loop-gap record by its row.
int st_GetLoopGapRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop,
                        AX_ELEMENT* apzVertex[2], AX_ELEMENT* apzEdge[2], double* pdGap);

// ------------------------------------------------------------------ crossings

// A crossing record in the body of the first UV curve's edge (iEdgeCode,
// iBodyCode), related to both UV curves, with a pair text per crossing (n
// <= 0: none).
int st_SetUvcCrossingRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n,
                            const double* adPair, int iEdgeCode, int iBodyCode, AX_ELEMENT** ppzAttr);

// The UV curves of a crossing record into apzUvc (required, the row's null
// code), the first and the last related.
int st_GetUvcCrossingElements(const CkRecordLayout& zRow, CkRecordReader& zReader, AX_ELEMENT* apzUvc[2]);

// The getter of a crossing record with a pair text per crossing: *pn the
// number of pairs, -1 for none.
int st_GetUvcCrossingRecord(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn,
                            double** ppdPair);

// The records whose texts are n pairs followed by two points (193, 220).
bool st_RecordHasPairsAndPoints(int32_t iCheck);

// The value texts of n pairs followed by two points (193, 220): n is the
// data length less 2, handed out as -1 when there are no pairs. With n > 0
// the pairs when ppdPair is given and the points when aadPoint is given
// (bPointsWithPairs: only together with the pairs). iDataCode the data
// length, iCode the array or a text.
int st_ReadPairsAndPoints(CkRecordReader& zReader, bool bPointsWithPairs, int iDataCode, int iCode, int* pn,
                          double** ppdPair, double aadPoint[2][3]);

// ------------------------------------------------------ two UV curves of an edge

// The edge of two UV curves and the face of each, under acName: 11 an edge,
// 12 a face, 13 the edges differ ("Invalid input element").
int st_EdgeAndFacesOfUvcs(const char* acName, AX_ELEMENT* const apzUvc[2], AX_ELEMENT** ppzEdge,
                          AX_ELEMENT* apzFace[2]);

// The edge and the faces of a record on them (the one face twice when only
// one is related), each output optional.
void st_HandOutEdgeAndFaces(const CkRecordReader& zReader, AX_ELEMENT** ppzEdge, AX_ELEMENT* apzFace[2]);

#endif
