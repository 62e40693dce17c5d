# The game's asset folder, made by the build: sounds from our synthesizer
# (tracks encoded to MP3 with lame), fonts copied from Debian's font packages
# under the names the game uses, and the store badge drawn by vx-badge.
set(VX_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(VX_ASSET_WORK_DIR ${CMAKE_BINARY_DIR}/asset-work)
file(MAKE_DIRECTORY ${VX_ASSETS_DIR} ${VX_ASSET_WORK_DIR})
set(VX_ASSET_FILES)

foreach(effect ButtonPress dedSounds gateSound gateSounds)
  add_custom_command(OUTPUT ${VX_ASSETS_DIR}/${effect}.wav
    COMMAND vx-synth effect ${effect} ${VX_ASSETS_DIR}/${effect}.wav
    DEPENDS vx-synth COMMENT "Synthesizing ${effect}.wav" VERBATIM)
  list(APPEND VX_ASSET_FILES ${VX_ASSETS_DIR}/${effect}.wav)
endforeach()

# Encodes loop NAME (REPEATS loops back to back) into OUT.mp3. lame's gapless
# header lets the decoder drop the encoder's padding, so the loop stays seamless.
find_program(VX_LAME lame)
function(vx_track name repeats out)
  set(wav ${VX_ASSET_WORK_DIR}/${name}-x${repeats}.wav)
  add_custom_command(OUTPUT ${out}
    COMMAND vx-synth track ${name} ${wav} ${repeats}
    COMMAND ${VX_LAME} --quiet --cbr -b 128 ${wav} ${out}
    COMMAND ${CMAKE_COMMAND} -E remove ${wav}
    DEPENDS vx-synth COMMENT "Synthesizing and encoding ${name}.mp3" VERBATIM)
endfunction()
if(VX_LAME)
  foreach(track MenuSong second stage3 Stage4 stage5 stage6 redLevel Ending)
    vx_track(${track} 1 ${VX_ASSETS_DIR}/${track}.mp3)
    list(APPEND VX_ASSET_FILES ${VX_ASSETS_DIR}/${track}.mp3)
  endforeach()
  # A track ten loops long, for the streaming-memory benchmark.
  set(VX_BENCH_LONG_TRACK ${VX_ASSET_WORK_DIR}/MenuSong-long.mp3)
  vx_track(MenuSong 10 ${VX_ASSET_WORK_DIR}/MenuSong-long.mp3)
  add_custom_target(bench_long_track DEPENDS ${VX_ASSET_WORK_DIR}/MenuSong-long.mp3)
else()
  message(WARNING "lame not found: the music tracks are not made, and the game plays without music")
endif()

# name in the asset folder -> the Debian font file it comes from
set(VX_FONTS
  "vornelfont.ttf=/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf"
  "gameFont.ttf=/usr/share/fonts/truetype/misaki/misaki_gothic_2nd.ttf"
  "fallback-symbols.otf=/usr/share/fonts/opentype/unifont/unifont_upper.otf"
  "fallback-unicode.otf=/usr/share/fonts/opentype/unifont/unifont.otf")
foreach(entry ${VX_FONTS})
  string(REPLACE "=" ";" parts ${entry})
  list(GET parts 0 name)
  list(GET parts 1 source)
  if(EXISTS ${source})
    add_custom_command(OUTPUT ${VX_ASSETS_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${VX_ASSETS_DIR}/${name}
      DEPENDS ${source} VERBATIM)
    list(APPEND VX_ASSET_FILES ${VX_ASSETS_DIR}/${name})
  else()
    message(WARNING "${source} not found (scripts/ensure-deps installs it): ${name} is missing")
  endif()
endforeach()

if(TARGET vx-badge AND ${VX_ASSETS_DIR}/vornelfont.ttf IN_LIST VX_ASSET_FILES)
  add_custom_command(OUTPUT ${VX_ASSETS_DIR}/google-play-badge.png
    COMMAND vx-badge ${VX_ASSETS_DIR}/vornelfont.ttf ${VX_ASSETS_DIR}/google-play-badge.png
    DEPENDS vx-badge ${VX_ASSETS_DIR}/vornelfont.ttf COMMENT "Drawing google-play-badge.png" VERBATIM)
  list(APPEND VX_ASSET_FILES ${VX_ASSETS_DIR}/google-play-badge.png)
endif()

add_custom_target(assets ALL DEPENDS ${VX_ASSET_FILES})
