// Constrained Delaunay triangulation of planar straight-line graphs behind
// the calling contract of the Triangle library: one exchange record in, one
// out, arrays owned by whoever filled them. The kernel's callers pass
//   p  triangulate the segments of the input (planar straight-line graph),
//      removing what lies outside them and inside the holes;
//   z  indices start at zero (else at one);
//   P  no output segments;
//   Q  quiet.
// Other switches are refused. An error returns nonzero (it never ends the
// process) and leaves the output record's arrays null.
#ifndef TRIANGLE_TRIANGLE_H
#define TRIANGLE_TRIANGLE_H

#include <cstddef>

#ifndef REAL
#define REAL double
#endif

// A plain record: zero it before use (all fields zero = empty).
struct triangulateio {
    REAL* pointlist;            // 2 per point
    REAL* pointattributelist;   // numberofpointattributes per point
    int* pointmarkerlist;       // not produced
    int numberofpoints;
    int numberofpointattributes;

    int* trianglelist;          // numberofcorners per triangle, counter-clockwise
    REAL* triangleattributelist;
    REAL* trianglearealist;
    int* neighborlist;
    int numberoftriangles;
    int numberofcorners;
    int numberoftriangleattributes;

    int* segmentlist;           // 2 per segment
    int* segmentmarkerlist;
    int numberofsegments;

    REAL* holelist;             // 2 per hole: a point inside each hole
    int numberofholes;

    REAL* regionlist;
    int numberofregions;

    int* edgelist;
    int* edgemarkerlist;
    REAL* normlist;
    int numberofedges;
};

// Result codes of triangulate.
enum : int {
    TRIANGLE_OK = 0,
    TRIANGLE_NULL_RECORD = 1,
    TRIANGLE_BAD_SWITCHES = 2,
    TRIANGLE_BAD_INPUT = 3,       // counts, indices, coordinates not finite or beyond 1e100
    TRIANGLE_NO_MEMORY = 4,
    TRIANGLE_FAILED = 5,          // the triangulation itself gave up
};

// The output record's points are the input points, in their order, followed
// by the vertices added where segments cross (no others are added; each is
// the exact crossing rounded to doubles, and the segments stay straight
// through it). The input points keep their attributes; every added vertex
// carries -1 in each.
// A repeated input point is listed, its triangles use its first occurrence.
// vorout is not written (no Voronoi switch is supported) and may be null.
int triangulate(const char* triswitches, triangulateio* in, triangulateio* out, triangulateio* vorout);

// Frees an array that triangulate put into an output record, or one from
// trialloc.
void trifree(void* memptr);

// A zero-filled array of nBytes (at least one byte) that trifree releases:
// for callers that build records freed the same way as the output. Null
// when memory runs out.
void* trialloc(size_t nBytes);

#endif
