// Boost.Geometry's R-tree without the deprecation note of Boost 1.74.
//
// The R-tree's node storage includes boost/detail/no_exceptions_support.hpp,
// which Boost deprecates and which only forwards to the core header. We
// include the core header ourselves and mark the forwarder as already read,
// so the tree is compiled against the same macros and the build stays quiet
// without switching off Boost's deprecation checks.
#ifndef HDR_BOOSTGEOMETRYINDEX_H
#define HDR_BOOSTGEOMETRYINDEX_H

#include <boost/core/no_exceptions_support.hpp>
#ifndef BOOST_DETAIL_NO_EXCEPTIONS_SUPPORT_HPP
#define BOOST_DETAIL_NO_EXCEPTIONS_SUPPORT_HPP
#endif

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#endif
