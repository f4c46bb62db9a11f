// Build tool: compiles the game's scripts and the sandbox's chunks into a C++ source that holds, for
// each, its text and the binary chunk compiled from it (see host/lua/precompiled.h).
//   precompile_chunks OUT.cpp ROOT PATH...     PATH from ROOT without ".lua": scripts/screen_main
// A script that does not compile is left out (the program then compiles it, and reports its error, as
// it runs); the build goes on.
#include <lua.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/lua/sandbox_chunks.h"

namespace {

struct Entry {
  std::string path, text, code;
};

int write_chunk(lua_State*, const void* data, size_t size, void* out) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  return 0;
}

// `bytes` as the body of a C++ array initializer, 24 bytes a line.
std::string byte_list(const std::string& bytes) {
  std::string out;
  char cell[8];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(cell, sizeof cell, "%u,", static_cast<unsigned>(static_cast<unsigned char>(bytes[i])));
    out += cell;
    if (i % 24 == 23) out += '\n';
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: precompile_chunks OUT.cpp ROOT PATH...\n";
    return 2;
  }
  std::vector<Entry> entries;
  lua_State* L = luaL_newstate();
  // Compiles `e` as the chunk `name` and keeps it; a text that does not compile is left out.
  const auto compile = [&](Entry e, const std::string& name) {
    if (luaL_loadbufferx(L, e.text.data(), e.text.size(), name.c_str(), "t") != LUA_OK) {
      std::cerr << "precompile_chunks: " << lua_tostring(L, -1) << " (left to compile at run time)\n";
      lua_pop(L, 1);
      return;
    }
    lua_dump(L, write_chunk, &e.code, 0);  // with its lines, for the messages of errors
    lua_pop(L, 1);
    entries.push_back(std::move(e));
  };
  // The sandbox's chunks are named by their own text, as luaL_loadstring names them.
  for (const auto& chunk : bowline::lua::kSandboxChunks) compile(Entry{chunk.name, chunk.text, {}}, chunk.text);
  for (int i = 3; i < argc; ++i) {
    Entry e{argv[i], {}, {}};
    std::ifstream in(std::string(argv[2]) + "/" + e.path + ".lua", std::ios::binary);
    if (!in.is_open()) {
      std::cerr << "precompile_chunks: cannot read " << e.path << ".lua\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    e.text = text.str();
    compile(e, "@" + e.path + ".lua");
  }
  lua_close(L);

  std::ostringstream out;
  out << "// Written by precompile_chunks at build time; not to be edited.\n"
         "#include \"host/lua/precompiled.h\"\n\n"
         "namespace bowline::lua {\nnamespace {\n\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    out << "// " << entries[i].path << "\n"
        << "constexpr unsigned char kText" << i << "[] = {\n" << byte_list(entries[i].text) << "0};\n"
        << "constexpr unsigned char kCode" << i << "[] = {\n" << byte_list(entries[i].code) << "0};\n\n";
  }
  out << "std::string_view view(const unsigned char* bytes, size_t size) {\n"
         "  return {reinterpret_cast<const char*>(bytes), size - 1};\n}\n\n"
         "const PrecompiledChunk kChunks[] = {\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    out << "    {\"" << entries[i].path << "\", view(kText" << i << ", sizeof kText" << i << "), view(kCode" << i
        << ", sizeof kCode" << i << ")},\n";
  }
  if (entries.empty()) out << "    {},\n";
  out << "};\n\n}  // namespace\n\n"
         "const PrecompiledChunk* precompiled_chunk(std::string_view path, std::string_view text) {\n"
         "  for (const PrecompiledChunk& chunk : kChunks) {\n"
         "    if (!chunk.path.empty() && chunk.path == path) return chunk.text == text ? &chunk : nullptr;\n"
         "  }\n  return nullptr;\n}\n\n}  // namespace bowline::lua\n";

  // Written only when it changed, so that an unchanged table is not compiled again.
  std::ifstream old(argv[1], std::ios::binary);
  std::ostringstream before;
  before << old.rdbuf();
  if (old && before.str() == out.str()) return 0;
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << out.str();
  return file ? 0 : 1;
}
