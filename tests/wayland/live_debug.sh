source "$(dirname "$0")/compositor.sh"
install_app
start_compositor
start_app
report() { echo "$1: X $(xwininfo -id $window | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}') screen client $(client_on_screen) hints $(xprop -id $window WM_NORMAL_HINTS | grep -i position)"; }
report start
for i in 1 2 3; do
press Away; wait_hidden Away
person mousemove 3 3; wait_until 5 window_mapped; person mousemove 600 400; sleep 0.5
report "show $i"
done
