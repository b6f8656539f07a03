# Run after the web build's link (cmake -P): writes the files that make the page an installable
# app that plays offline into BUILD: the manifest, the icons, and the service worker, named
# after a build id taken from the page's own files, so a new build replaces the cached one.
set(page index.html index.js index.wasm index.data)
set(hashes)
foreach(file ${page})
  file(SHA256 ${BUILD}/${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 build_id "${hashes}")
string(SUBSTRING ${build_id} 0 16 BUILD_ID)

file(COPY ${WEB_DIR}/manifest.webmanifest DESTINATION ${BUILD})
file(GLOB icons ${ICONS}/sparkrun-*.png)
file(COPY ${icons} DESTINATION ${BUILD}/icons)

set(cached ./ ${page} manifest.webmanifest)
foreach(icon ${icons})
  get_filename_component(name ${icon} NAME)
  list(APPEND cached icons/${name})
endforeach()
list(TRANSFORM cached PREPEND "'")
list(TRANSFORM cached APPEND "'")
list(JOIN cached ", " FILES)
configure_file(${WEB_DIR}/service_worker.js ${BUILD}/sw.js @ONLY)
