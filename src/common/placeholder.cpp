// Keeps the library non-empty until the first sources land.
namespace corvasm_placeholder { int unused = 0; }
