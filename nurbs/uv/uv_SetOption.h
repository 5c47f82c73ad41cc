// Options of the parameter-curve code, one set per thread: the settings a
// conversion picks for its own thread only.
#ifndef UV_SET_OPTION_H
#define UV_SET_OPTION_H

extern "C" {

// 0/1 options; a value above 1 is refused with 1 and changes nothing, else 0.
// Option 1 is the UV-parameterisation method.
int uvSetOption1(int iValue);
int uvSetOption2(int iValue);
int uvSetOption3(int iValue);
// Stored without a check; returns 0.
int uvSetOption4(int iValue);

// The calling thread's values; all start at 0.
int uvGetOption1();
int uvGetOption2();
int uvGetOption3();
int uvGetOption4();

} // extern "C"

#endif
