# Copies the page's files next to kelvane.js and kelvane.wasm and writes the
# service worker with the list of files it keeps and a digest of them all.
# Usage: cmake -DSOURCE=web -DOUTPUT=build/web "-DFILES=a;b" -P AssemblePage.cmake
set(digest_input "")
set(kept "")
foreach(file IN LISTS FILES)
    configure_file(${SOURCE}/${file} ${OUTPUT}/${file} COPYONLY)
endforeach()
foreach(file IN LISTS FILES ITEMS kelvane.js kelvane.wasm)
    file(SHA256 ${OUTPUT}/${file} file_digest)
    string(APPEND digest_input "${file} ${file_digest}\n")
    string(APPEND kept "    '${file}',\n")
endforeach()
string(SHA256 digest "${digest_input}")
string(SUBSTRING ${digest} 0 16 KELVANE_PAGE_DIGEST)
set(KELVANE_PAGE_FILES "    './',\n${kept}")
configure_file(${SOURCE}/sw.js ${OUTPUT}/sw.js @ONLY)
