# Runs the three ad test screens headless: each screen's buttons or commands reach the local
# mediation SDK, and the screens log the events that come back.
execute_process(COMMAND "${TOOL}" adtest RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(log "${output}${errors}")
message("${log}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "brickyard-tools adtest exited with ${result}")
endif()
foreach(line "video show" "CP:RewardVideoOnAdRewarded True" "!!!!!showRewardedAd" "!!!!!OnRewardedAdClosed True"
             "QUZELSDKTest ShowRewardVideoAd" "CP:OnRewardedAdRewarded" "attribution device id: local-attribution-device")
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log lacks \"${line}\"")
  endif()
endforeach()
