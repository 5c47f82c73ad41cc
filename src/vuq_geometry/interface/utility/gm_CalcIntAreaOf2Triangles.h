// The area over which two 3D triangles overlap when they lie, within an
// offset, in one plane; and the overlap of two 2D triangles cut by up to
// two trimming lines.
//
// adTol: point coincidence, underflow t1, fitting; t1 is the zero length and
// the zero area throughout.
#ifndef GM_CALC_INT_AREA_OF_2_TRIANGLES_H
#define GM_CALC_INT_AREA_OF_2_TRIANGLES_H

// Most vertices an overlap polygon can have.
#define GM_INT_AREA_MAX_VERTEX 10

// A and B: three 3D points each. dOffset: half-thickness of the slab around
// a triangle's plane within which the other counts as lying in it. When B
// lies in A's slab (or else A in B's) the overlap is measured in that
// triangle's plane; otherwise, with bCoplanarOnly, the area is 0; without
// it, B is trimmed to the part inside A's slab and that part's shadow on A
// is measured.
// *pnVertex and *ppdPolygon (each may be null) get the overlap polygon when
// it has three or more vertices: count 3D points from ax_calloc (the caller
// frees them); else the count is 0 and no polygon is handed out.
// 0 (area possibly 0); -1 a degenerate triangle or, without bCoplanarOnly,
// B wholly above or below A's slab; 11 null area or a failed plane; 21 the
// trimming lines; 31 to 34 conversion to 2D; 41 the 2D overlap; 51
// allocation; 52, 53 conversion back. A negative offset is reported and
// cleared and gives 0 with area 0.
int gm_CalcIntAreaOf2Triangles2(const double adTol[3], double dOffset, int bCoplanarOnly, const double adA[9],
                                const double adB[9], double* pdArea, int* pnVertex, double** ppdPolygon);
// Coplanar only, no polygon.
int gm_CalcIntAreaOf2Triangles(const double adTol[3], double dOffset, const double adA[9], const double adB[9],
                               double* pdArea);

// 2D triangles A and B (three (x, y) each, either orientation). Trimming line
// k (aiTrim[k] != 0) runs from adTrimStart[2k] to adTrimEnd[2k]; the region on
// its left is kept. *pnVertex gets the polygon's vertex count, adPolygon
// (2 x GM_INT_AREA_MAX_VERTEX doubles, may be null) its counter-clockwise
// vertices. 0; 11, 12 a trimming cut failed; 21 to 23 a cut by an edge of B
// failed. A cut line of zero length is reported and cleared and the function
// returns 0 at once, with area and count unwritten.
int gm_CalcIntAreaOf2TrianglesIn2D2(const double adTol[3], const double adA[6], const double adB[6],
                                    const int aiTrim[2], const double adTrimStart[4], const double adTrimEnd[4],
                                    double* pdArea, int* pnVertex, double* adPolygon);
int gm_CalcIntAreaOf2TrianglesIn2D(const double adTol[3], const double adA[6], const double adB[6],
                                   const int aiTrim[2], const double adTrimStart[4], const double adTrimEnd[4],
                                   double* pdArea);

#endif
