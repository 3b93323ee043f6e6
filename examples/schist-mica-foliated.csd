<?xml version="1.0"?>
<CSD_data>
<Granostereolab> 1.61 </Granostereolab>
<sample_data>
<name>schist-mica-foliated.csd</name>
<short>1</short>
<inter>6</inter>
<long>6</long>
<fabric>F</fabric>
<quality>10</quality>
<orientation>P</orientation>
<roundness>0</roundness>
<vesicle_correction>0</vesicle_correction>
</sample_data>
<scale>
<scale_type>log10</scale_type>
<scale_val>3</scale_val>
</scale>
<size1>
<area>1351.633929</area>
<data_type><col1>Box_Len</col1></data_type>
<data_type><col2></col2></data_type>
<outline>
<col1>0.1577 </col1>
<col2>0.1577 </col2>
<col3>0.0249 </col3>
<orient>48.9169 </orient>
<X>19.8235 </X>
<Y>19.8166 </Y>
</outline>
<outline>
<col1>0.5540 </col1>
<col2>0.5540 </col2>
<col3>0.3069 </col3>
<orient>77.6472 </orient>
<X>9.4703 </X>
<Y>3.5514 </Y>
</outline>
<outline>
<col1>0.9752 </col1>
<col2>0.9752 </col2>
<col3>0.9511 </col3>
<orient>129.2860 </orient>
<X>23.4781 </X>
<Y>7.7015 </Y>
</outline>
<outline>
<col1>0.5363 </col1>
<col2>0.5363 </col2>
<col3>0.2876 </col3>
<orient>40.7213 </orient>
<X>20.9658 </X>
<Y>2.1541 </Y>
</outline>
<outline>
<col1>0.4718 </col1>
<col2>0.4718 </col2>
<col3>0.2226 </col3>
<orient>80.8143 </orient>
<X>35.8873 </X>
<Y>23.1135 </Y>
</outline>
<outline>
<col1>0.4505 </col1>
<col2>0.4505 </col2>
<col3>0.2030 </col3>
<orient>42.3766 </orient>
<X>28.4058 </X>
<Y>4.5526 </Y>
</outline>
<outline>
<col1>0.3769 </col1>
<col2>0.3769 </col2>
<col3>0.1420 </col3>
<orient>70.4429 </orient>
<X>11.4330 </X>
<Y>22.7089 </Y>
</outline>
<outline>
<col1>0.6301 </col1>
<col2>0.6301 </col2>
<col3>0.3970 </col3>
<orient>76.8877 </orient>
<X>8.2865 </X>
<Y>22.9462 </Y>
</outline>
<outline>
<col1>0.1116 </col1>
<col2>0.1116 </col2>
<col3>0.0125 </col3>
<orient>24.2225 </orient>
<X>31.4145 </X>
<Y>3.6158 </Y>
</outline>
<outline>
<col1>0.4286 </col1>
<col2>0.4286 </col2>
<col3>0.1837 </col3>
<orient>58.8372 </orient>
<X>3.8624 </X>
<Y>11.9868 </Y>
</outline>
<outline>
<col1>0.2992 </col1>
<col2>0.2992 </col2>
<col3>0.0895 </col3>
<orient>59.3750 </orient>
<X>10.0740 </X>
<Y>7.5131 </Y>
</outline>
<outline>
<col1>0.3635 </col1>
<col2>0.3635 </col2>
<col3>0.1321 </col3>
<orient>89.6645 </orient>
<X>35.5591 </X>
<Y>5.1009 </Y>
</outline>
<outline>
<col1>0.5957 </col1>
<col2>0.5957 </col2>
<col3>0.3549 </col3>
<orient>46.0550 </orient>
<X>9.1676 </X>
<Y>18.1051 </Y>
</outline>
<outline>
<col1>1.4052 </col1>
<col2>1.4052 </col2>
<col3>1.9746 </col3>
<orient>84.7060 </orient>
<X>36.5223 </X>
<Y>24.8190 </Y>
</outline>
<outline>
<col1>1.9189 </col1>
<col2>1.9189 </col2>
<col3>3.6821 </col3>
<orient>12.3661 </orient>
<X>2.6833 </X>
<Y>25.4562 </Y>
</outline>
<outline>
<col1>0.2118 </col1>
<col2>0.2118 </col2>
<col3>0.0449 </col3>
<orient>65.8203 </orient>
<X>35.3141 </X>
<Y>28.9979 </Y>
</outline>
<outline>
<col1>0.1097 </col1>
<col2>0.1097 </col2>
<col3>0.0120 </col3>
<orient>82.0769 </orient>
<X>25.2760 </X>
<Y>13.9586 </Y>
</outline>
<outline>
<col1>0.1476 </col1>
<col2>0.1476 </col2>
<col3>0.0218 </col3>
<orient>71.1010 </orient>
<X>0.1351 </X>
<Y>22.2799 </Y>
</outline>
<outline>
<col1>0.3313 </col1>
<col2>0.3313 </col2>
<col3>0.1098 </col3>
<orient>42.3803 </orient>
<X>5.2707 </X>
<Y>2.3434 </Y>
</outline>
<outline>
<col1>0.4362 </col1>
<col2>0.4362 </col2>
<col3>0.1903 </col3>
<orient>45.9809 </orient>
<X>36.4861 </X>
<Y>4.0658 </Y>
</outline>
<outline>
<col1>0.7147 </col1>
<col2>0.7147 </col2>
<col3>0.5108 </col3>
<orient>148.4141 </orient>
<X>24.4837 </X>
<Y>6.8129 </Y>
</outline>
<outline>
<col1>0.3761 </col1>
<col2>0.3761 </col2>
<col3>0.1414 </col3>
<orient>111.4428 </orient>
<X>13.4912 </X>
<Y>33.3931 </Y>
</outline>
<outline>
<col1>1.0536 </col1>
<col2>1.0536 </col2>
<col3>1.1100 </col3>
<orient>74.1946 </orient>
<X>22.8241 </X>
<Y>1.8038 </Y>
</outline>
<outline>
<col1>0.0292 </col1>
<col2>0.0292 </col2>
<col3>0.0009 </col3>
<orient>67.6604 </orient>
<X>13.3505 </X>
<Y>8.1091 </Y>
</outline>
<outline>
<col1>0.8697 </col1>
<col2>0.8697 </col2>
<col3>0.7564 </col3>
<orient>142.2400 </orient>
<X>15.7526 </X>
<Y>22.4429 </Y>
</outline>
<outline>
<col1>0.8428 </col1>
<col2>0.8428 </col2>
<col3>0.7103 </col3>
<orient>81.6297 </orient>
<X>4.4839 </X>
<Y>0.2634 </Y>
</outline>
<outline>
<col1>0.3973 </col1>
<col2>0.3973 </col2>
<col3>0.1578 </col3>
<orient>128.4016 </orient>
<X>15.5909 </X>
<Y>29.3849 </Y>
</outline>
<outline>
<col1>1.8265 </col1>
<col2>1.8265 </col2>
<col3>3.3363 </col3>
<orient>18.1446 </orient>
<X>26.8157 </X>
<Y>23.2974 </Y>
</outline>
<outline>
<col1>0.5008 </col1>
<col2>0.5008 </col2>
<col3>0.2508 </col3>
<orient>65.3664 </orient>
<X>27.3705 </X>
<Y>25.6743 </Y>
</outline>
<outline>
<col1>0.3079 </col1>
<col2>0.3079 </col2>
<col3>0.0948 </col3>
<orient>35.5993 </orient>
<X>33.4196 </X>
<Y>27.3412 </Y>
</outline>
<outline>
<col1>0.7378 </col1>
<col2>0.7378 </col2>
<col3>0.5443 </col3>
<orient>49.3466 </orient>
<X>26.2886 </X>
<Y>2.1503 </Y>
</outline>
<outline>
<col1>0.7202 </col1>
<col2>0.7202 </col2>
<col3>0.5188 </col3>
<orient>33.4427 </orient>
<X>4.6713 </X>
<Y>15.0858 </Y>
</outline>
<outline>
<col1>1.3264 </col1>
<col2>1.3264 </col2>
<col3>1.7593 </col3>
<orient>81.9645 </orient>
<X>36.4462 </X>
<Y>15.0400 </Y>
</outline>
<outline>
<col1>0.1014 </col1>
<col2>0.1014 </col2>
<col3>0.0103 </col3>
<orient>36.1495 </orient>
<X>10.1369 </X>
<Y>23.7531 </Y>
</outline>
<outline>
<col1>1.2003 </col1>
<col2>1.2003 </col2>
<col3>1.4408 </col3>
<orient>21.9780 </orient>
<X>16.8200 </X>
<Y>10.2160 </Y>
</outline>
<outline>
<col1>0.6275 </col1>
<col2>0.6275 </col2>
<col3>0.3938 </col3>
<orient>57.3518 </orient>
<X>25.9154 </X>
<Y>31.8111 </Y>
</outline>
<outline>
<col1>0.6640 </col1>
<col2>0.6640 </col2>
<col3>0.4408 </col3>
<orient>43.5489 </orient>
<X>4.4302 </X>
<Y>34.1323 </Y>
</outline>
<outline>
<col1>0.2968 </col1>
<col2>0.2968 </col2>
<col3>0.0881 </col3>
<orient>26.2859 </orient>
<X>16.6501 </X>
<Y>26.8556 </Y>
</outline>
<outline>
<col1>0.5453 </col1>
<col2>0.5453 </col2>
<col3>0.2974 </col3>
<orient>74.0172 </orient>
<X>5.0661 </X>
<Y>8.9441 </Y>
</outline>
<outline>
<col1>0.8833 </col1>
<col2>0.8833 </col2>
<col3>0.7803 </col3>
<orient>26.4247 </orient>
<X>33.1826 </X>
<Y>10.7032 </Y>
</outline>
<outline>
<col1>0.8661 </col1>
<col2>0.8661 </col2>
<col3>0.7502 </col3>
<orient>5.8102 </orient>
<X>8.2565 </X>
<Y>25.6711 </Y>
</outline>
<outline>
<col1>0.6605 </col1>
<col2>0.6605 </col2>
<col3>0.4362 </col3>
<orient>85.8608 </orient>
<X>25.8670 </X>
<Y>25.0249 </Y>
</outline>
<outline>
<col1>0.2825 </col1>
<col2>0.2825 </col2>
<col3>0.0798 </col3>
<orient>127.2319 </orient>
<X>28.3109 </X>
<Y>3.7203 </Y>
</outline>
<outline>
<col1>1.9622 </col1>
<col2>1.9622 </col2>
<col3>3.8502 </col3>
<orient>34.9210 </orient>
<X>11.5200 </X>
<Y>7.0022 </Y>
</outline>
<outline>
<col1>1.1910 </col1>
<col2>1.1910 </col2>
<col3>1.4186 </col3>
<orient>64.3604 </orient>
<X>17.9036 </X>
<Y>9.2129 </Y>
</outline>
<outline>
<col1>0.5376 </col1>
<col2>0.5376 </col2>
<col3>0.2890 </col3>
<orient>51.1970 </orient>
<X>35.5301 </X>
<Y>19.7752 </Y>
</outline>
<outline>
<col1>0.7502 </col1>
<col2>0.7502 </col2>
<col3>0.5628 </col3>
<orient>49.1837 </orient>
<X>21.7430 </X>
<Y>24.9741 </Y>
</outline>
<outline>
<col1>2.2127 </col1>
<col2>2.2127 </col2>
<col3>4.8959 </col3>
<orient>43.5991 </orient>
<X>24.4307 </X>
<Y>33.5553 </Y>
</outline>
<outline>
<col1>0.4054 </col1>
<col2>0.4054 </col2>
<col3>0.1643 </col3>
<orient>15.5440 </orient>
<X>29.6813 </X>
<Y>28.5404 </Y>
</outline>
<outline>
<col1>0.4243 </col1>
<col2>0.4243 </col2>
<col3>0.1801 </col3>
<orient>19.3930 </orient>
<X>7.2978 </X>
<Y>4.8944 </Y>
</outline>
<outline>
<col1>0.1623 </col1>
<col2>0.1623 </col2>
<col3>0.0263 </col3>
<orient>70.8307 </orient>
<X>19.8195 </X>
<Y>6.2318 </Y>
</outline>
<outline>
<col1>0.1299 </col1>
<col2>0.1299 </col2>
<col3>0.0169 </col3>
<orient>18.6933 </orient>
<X>34.5472 </X>
<Y>5.4568 </Y>
</outline>
<outline>
<col1>0.2404 </col1>
<col2>0.2404 </col2>
<col3>0.0578 </col3>
<orient>66.3576 </orient>
<X>19.9412 </X>
<Y>21.6193 </Y>
</outline>
<outline>
<col1>0.3199 </col1>
<col2>0.3199 </col2>
<col3>0.1023 </col3>
<orient>89.6027 </orient>
<X>4.0863 </X>
<Y>2.3287 </Y>
</outline>
<outline>
<col1>0.4536 </col1>
<col2>0.4536 </col2>
<col3>0.2057 </col3>
<orient>2.5147 </orient>
<X>3.1524 </X>
<Y>13.9911 </Y>
</outline>
<outline>
<col1>0.4751 </col1>
<col2>0.4751 </col2>
<col3>0.2257 </col3>
<orient>37.5834 </orient>
<X>32.1264 </X>
<Y>22.7758 </Y>
</outline>
<outline>
<col1>1.3313 </col1>
<col2>1.3313 </col2>
<col3>1.7725 </col3>
<orient>137.3293 </orient>
<X>13.5474 </X>
<Y>30.4517 </Y>
</outline>
<outline>
<col1>0.9536 </col1>
<col2>0.9536 </col2>
<col3>0.9094 </col3>
<orient>114.3455 </orient>
<X>25.3375 </X>
<Y>33.2968 </Y>
</outline>
<outline>
<col1>0.6486 </col1>
<col2>0.6486 </col2>
<col3>0.4207 </col3>
<orient>59.9506 </orient>
<X>2.2236 </X>
<Y>10.1584 </Y>
</outline>
<outline>
<col1>0.0755 </col1>
<col2>0.0755 </col2>
<col3>0.0057 </col3>
<orient>63.6376 </orient>
<X>3.4368 </X>
<Y>21.8578 </Y>
</outline>
<outline>
<col1>1.3963 </col1>
<col2>1.3963 </col2>
<col3>1.9497 </col3>
<orient>81.9971 </orient>
<X>11.5365 </X>
<Y>29.1413 </Y>
</outline>
<outline>
<col1>0.1198 </col1>
<col2>0.1198 </col2>
<col3>0.0143 </col3>
<orient>37.4355 </orient>
<X>9.8813 </X>
<Y>16.5393 </Y>
</outline>
<outline>
<col1>0.3987 </col1>
<col2>0.3987 </col2>
<col3>0.1589 </col3>
<orient>42.8667 </orient>
<X>21.0398 </X>
<Y>24.0505 </Y>
</outline>
<outline>
<col1>1.2182 </col1>
<col2>1.2182 </col2>
<col3>1.4840 </col3>
<orient>17.4830 </orient>
<X>27.4898 </X>
<Y>6.7302 </Y>
</outline>
<outline>
<col1>0.1772 </col1>
<col2>0.1772 </col2>
<col3>0.0314 </col3>
<orient>88.4608 </orient>
<X>23.2814 </X>
<Y>2.6332 </Y>
</outline>
<outline>
<col1>0.2391 </col1>
<col2>0.2391 </col2>
<col3>0.0572 </col3>
<orient>109.8159 </orient>
<X>28.7685 </X>
<Y>1.8376 </Y>
</outline>
<outline>
<col1>1.5640 </col1>
<col2>1.5640 </col2>
<col3>2.4462 </col3>
<orient>37.8221 </orient>
<X>11.9662 </X>
<Y>30.3834 </Y>
</outline>
<outline>
<col1>0.8385 </col1>
<col2>0.8385 </col2>
<col3>0.7030 </col3>
<orient>80.7881 </orient>
<X>25.7814 </X>
<Y>20.2691 </Y>
</outline>
<outline>
<col1>0.9746 </col1>
<col2>0.9746 </col2>
<col3>0.9498 </col3>
<orient>4.5810 </orient>
<X>24.4868 </X>
<Y>4.2368 </Y>
</outline>
<outline>
<col1>0.1344 </col1>
<col2>0.1344 </col2>
<col3>0.0181 </col3>
<orient>125.8177 </orient>
<X>31.5171 </X>
<Y>30.5048 </Y>
</outline>
<outline>
<col1>0.4801 </col1>
<col2>0.4801 </col2>
<col3>0.2305 </col3>
<orient>42.5894 </orient>
<X>26.9925 </X>
<Y>11.0553 </Y>
</outline>
<outline>
<col1>0.8968 </col1>
<col2>0.8968 </col2>
<col3>0.8042 </col3>
<orient>35.9790 </orient>
<X>30.3524 </X>
<Y>19.1228 </Y>
</outline>
<outline>
<col1>0.5593 </col1>
<col2>0.5593 </col2>
<col3>0.3128 </col3>
<orient>67.8901 </orient>
<X>35.5022 </X>
<Y>27.5086 </Y>
</outline>
<outline>
<col1>0.9522 </col1>
<col2>0.9522 </col2>
<col3>0.9068 </col3>
<orient>3.6245 </orient>
<X>2.2121 </X>
<Y>3.1793 </Y>
</outline>
<outline>
<col1>0.3785 </col1>
<col2>0.3785 </col2>
<col3>0.1433 </col3>
<orient>52.7329 </orient>
<X>23.0718 </X>
<Y>24.5114 </Y>
</outline>
<outline>
<col1>0.3460 </col1>
<col2>0.3460 </col2>
<col3>0.1197 </col3>
<orient>66.1748 </orient>
<X>32.8262 </X>
<Y>24.5197 </Y>
</outline>
<outline>
<col1>0.5625 </col1>
<col2>0.5625 </col2>
<col3>0.3165 </col3>
<orient>17.9855 </orient>
<X>22.0692 </X>
<Y>28.1072 </Y>
</outline>
<outline>
<col1>0.7384 </col1>
<col2>0.7384 </col2>
<col3>0.5452 </col3>
<orient>108.7051 </orient>
<X>13.7294 </X>
<Y>32.0960 </Y>
</outline>
<outline>
<col1>0.7236 </col1>
<col2>0.7236 </col2>
<col3>0.5236 </col3>
<orient>79.5938 </orient>
<X>15.9040 </X>
<Y>0.9206 </Y>
</outline>
<outline>
<col1>0.7322 </col1>
<col2>0.7322 </col2>
<col3>0.5361 </col3>
<orient>34.6789 </orient>
<X>33.0226 </X>
<Y>26.6016 </Y>
</outline>
<outline>
<col1>0.4769 </col1>
<col2>0.4769 </col2>
<col3>0.2274 </col3>
<orient>78.1010 </orient>
<X>33.0644 </X>
<Y>26.1710 </Y>
</outline>
<outline>
<col1>0.1112 </col1>
<col2>0.1112 </col2>
<col3>0.0124 </col3>
<orient>84.2612 </orient>
<X>4.1119 </X>
<Y>4.0156 </Y>
</outline>
<outline>
<col1>1.4591 </col1>
<col2>1.4591 </col2>
<col3>2.1288 </col3>
<orient>66.9208 </orient>
<X>23.8921 </X>
<Y>6.8343 </Y>
</outline>
<outline>
<col1>0.7052 </col1>
<col2>0.7052 </col2>
<col3>0.4973 </col3>
<orient>35.6986 </orient>
<X>15.2630 </X>
<Y>0.9603 </Y>
</outline>
<outline>
<col1>0.1335 </col1>
<col2>0.1335 </col2>
<col3>0.0178 </col3>
<orient>8.3985 </orient>
<X>15.4047 </X>
<Y>0.2834 </Y>
</outline>
<outline>
<col1>1.0322 </col1>
<col2>1.0322 </col2>
<col3>1.0655 </col3>
<orient>12.3739 </orient>
<X>16.2843 </X>
<Y>26.0680 </Y>
</outline>
<outline>
<col1>0.4253 </col1>
<col2>0.4253 </col2>
<col3>0.1808 </col3>
<orient>70.9166 </orient>
<X>16.9848 </X>
<Y>33.5684 </Y>
</outline>
<outline>
<col1>0.7983 </col1>
<col2>0.7983 </col2>
<col3>0.6373 </col3>
<orient>144.0499 </orient>
<X>9.4402 </X>
<Y>26.6509 </Y>
</outline>
<outline>
<col1>0.7176 </col1>
<col2>0.7176 </col2>
<col3>0.5149 </col3>
<orient>33.5652 </orient>
<X>26.8416 </X>
<Y>21.7704 </Y>
</outline>
<outline>
<col1>0.5217 </col1>
<col2>0.5217 </col2>
<col3>0.2721 </col3>
<orient>43.5149 </orient>
<X>22.9406 </X>
<Y>27.4798 </Y>
</outline>
<outline>
<col1>0.3988 </col1>
<col2>0.3988 </col2>
<col3>0.1590 </col3>
<orient>36.7929 </orient>
<X>23.8161 </X>
<Y>8.6740 </Y>
</outline>
<outline>
<col1>1.1285 </col1>
<col2>1.1285 </col2>
<col3>1.2735 </col3>
<orient>29.8151 </orient>
<X>9.7531 </X>
<Y>29.1440 </Y>
</outline>
<outline>
<col1>0.2601 </col1>
<col2>0.2601 </col2>
<col3>0.0677 </col3>
<orient>18.9016 </orient>
<X>7.3229 </X>
<Y>15.5198 </Y>
</outline>
<outline>
<col1>0.3200 </col1>
<col2>0.3200 </col2>
<col3>0.1024 </col3>
<orient>76.0637 </orient>
<X>7.0810 </X>
<Y>36.1027 </Y>
</outline>
<outline>
<col1>1.4341 </col1>
<col2>1.4341 </col2>
<col3>2.0568 </col3>
<orient>57.7285 </orient>
<X>34.2035 </X>
<Y>10.1566 </Y>
</outline>
<outline>
<col1>0.8342 </col1>
<col2>0.8342 </col2>
<col3>0.6959 </col3>
<orient>51.1107 </orient>
<X>9.9446 </X>
<Y>29.7970 </Y>
</outline>
<outline>
<col1>0.1946 </col1>
<col2>0.1946 </col2>
<col3>0.0379 </col3>
<orient>17.9535 </orient>
<X>1.6706 </X>
<Y>26.7989 </Y>
</outline>
<outline>
<col1>0.6506 </col1>
<col2>0.6506 </col2>
<col3>0.4233 </col3>
<orient>71.5459 </orient>
<X>19.0546 </X>
<Y>6.7943 </Y>
</outline>
<outline>
<col1>0.2732 </col1>
<col2>0.2732 </col2>
<col3>0.0746 </col3>
<orient>64.6716 </orient>
<X>33.2535 </X>
<Y>4.7970 </Y>
</outline>
<outline>
<col1>1.2311 </col1>
<col2>1.2311 </col2>
<col3>1.5157 </col3>
<orient>3.7432 </orient>
<X>27.2124 </X>
<Y>8.5704 </Y>
</outline>
<outline>
<col1>0.3804 </col1>
<col2>0.3804 </col2>
<col3>0.1447 </col3>
<orient>44.1451 </orient>
<X>1.3046 </X>
<Y>19.8210 </Y>
</outline>
<outline>
<col1>0.0482 </col1>
<col2>0.0482 </col2>
<col3>0.0023 </col3>
<orient>84.5228 </orient>
<X>21.7628 </X>
<Y>32.0862 </Y>
</outline>
<outline>
<col1>0.4020 </col1>
<col2>0.4020 </col2>
<col3>0.1616 </col3>
<orient>55.1196 </orient>
<X>6.3145 </X>
<Y>17.8759 </Y>
</outline>
<outline>
<col1>1.1721 </col1>
<col2>1.1721 </col2>
<col3>1.3739 </col3>
<orient>67.9386 </orient>
<X>26.2687 </X>
<Y>36.4116 </Y>
</outline>
<outline>
<col1>0.7012 </col1>
<col2>0.7012 </col2>
<col3>0.4916 </col3>
<orient>20.5499 </orient>
<X>17.2395 </X>
<Y>20.0174 </Y>
</outline>
<outline>
<col1>1.0107 </col1>
<col2>1.0107 </col2>
<col3>1.0215 </col3>
<orient>14.7806 </orient>
<X>7.4832 </X>
<Y>14.3493 </Y>
</outline>
<outline>
<col1>0.6844 </col1>
<col2>0.6844 </col2>
<col3>0.4684 </col3>
<orient>23.5673 </orient>
<X>0.0388 </X>
<Y>1.9595 </Y>
</outline>
<outline>
<col1>0.3467 </col1>
<col2>0.3467 </col2>
<col3>0.1202 </col3>
<orient>43.0917 </orient>
<X>17.0859 </X>
<Y>0.2540 </Y>
</outline>
<outline>
<col1>0.1421 </col1>
<col2>0.1421 </col2>
<col3>0.0202 </col3>
<orient>78.5421 </orient>
<X>9.3100 </X>
<Y>7.2061 </Y>
</outline>
<outline>
<col1>0.8871 </col1>
<col2>0.8871 </col2>
<col3>0.7869 </col3>
<orient>23.5773 </orient>
<X>20.1284 </X>
<Y>23.5059 </Y>
</outline>
<outline>
<col1>0.9914 </col1>
<col2>0.9914 </col2>
<col3>0.9829 </col3>
<orient>25.0169 </orient>
<X>15.3147 </X>
<Y>11.1102 </Y>
</outline>
<outline>
<col1>0.2660 </col1>
<col2>0.2660 </col2>
<col3>0.0708 </col3>
<orient>72.2188 </orient>
<X>1.7395 </X>
<Y>19.3196 </Y>
</outline>
<outline>
<col1>0.5220 </col1>
<col2>0.5220 </col2>
<col3>0.2725 </col3>
<orient>25.4646 </orient>
<X>31.6806 </X>
<Y>4.9559 </Y>
</outline>
<outline>
<col1>0.7625 </col1>
<col2>0.7625 </col2>
<col3>0.5814 </col3>
<orient>81.2562 </orient>
<X>19.1238 </X>
<Y>4.2899 </Y>
</outline>
<outline>
<col1>0.2919 </col1>
<col2>0.2919 </col2>
<col3>0.0852 </col3>
<orient>84.3408 </orient>
<X>1.0475 </X>
<Y>4.5280 </Y>
</outline>
<outline>
<col1>0.5768 </col1>
<col2>0.5768 </col2>
<col3>0.3327 </col3>
<orient>65.1339 </orient>
<X>3.5906 </X>
<Y>31.9114 </Y>
</outline>
<outline>
<col1>1.0542 </col1>
<col2>1.0542 </col2>
<col3>1.1114 </col3>
<orient>19.7069 </orient>
<X>12.4555 </X>
<Y>17.9021 </Y>
</outline>
<outline>
<col1>0.1733 </col1>
<col2>0.1733 </col2>
<col3>0.0300 </col3>
<orient>8.4053 </orient>
<X>17.1474 </X>
<Y>23.3668 </Y>
</outline>
<outline>
<col1>0.1095 </col1>
<col2>0.1095 </col2>
<col3>0.0120 </col3>
<orient>101.9629 </orient>
<X>16.5665 </X>
<Y>17.4533 </Y>
</outline>
<outline>
<col1>0.4538 </col1>
<col2>0.4538 </col2>
<col3>0.2059 </col3>
<orient>74.8477 </orient>
<X>15.8475 </X>
<Y>0.2220 </Y>
</outline>
<outline>
<col1>0.5803 </col1>
<col2>0.5803 </col2>
<col3>0.3367 </col3>
<orient>14.6250 </orient>
<X>22.1951 </X>
<Y>7.1382 </Y>
</outline>
<outline>
<col1>0.6772 </col1>
<col2>0.6772 </col2>
<col3>0.4585 </col3>
<orient>60.6190 </orient>
<X>2.0610 </X>
<Y>27.0983 </Y>
</outline>
<outline>
<col1>0.9061 </col1>
<col2>0.9061 </col2>
<col3>0.8210 </col3>
<orient>68.6365 </orient>
<X>13.4975 </X>
<Y>2.1981 </Y>
</outline>
<outline>
<col1>0.8274 </col1>
<col2>0.8274 </col2>
<col3>0.6846 </col3>
<orient>25.0145 </orient>
<X>23.8981 </X>
<Y>32.1286 </Y>
</outline>
<outline>
<col1>0.9649 </col1>
<col2>0.9649 </col2>
<col3>0.9311 </col3>
<orient>105.4279 </orient>
<X>18.2710 </X>
<Y>17.1778 </Y>
</outline>
<outline>
<col1>0.2351 </col1>
<col2>0.2351 </col2>
<col3>0.0553 </col3>
<orient>33.5327 </orient>
<X>30.8271 </X>
<Y>24.3021 </Y>
</outline>
<outline>
<col1>0.3401 </col1>
<col2>0.3401 </col2>
<col3>0.1156 </col3>
<orient>88.8039 </orient>
<X>11.2264 </X>
<Y>9.2385 </Y>
</outline>
<outline>
<col1>0.2558 </col1>
<col2>0.2558 </col2>
<col3>0.0654 </col3>
<orient>84.3402 </orient>
<X>7.2758 </X>
<Y>0.7494 </Y>
</outline>
<outline>
<col1>1.2340 </col1>
<col2>1.2340 </col2>
<col3>1.5227 </col3>
<orient>66.6688 </orient>
<X>29.0318 </X>
<Y>13.7524 </Y>
</outline>
<outline>
<col1>1.0004 </col1>
<col2>1.0004 </col2>
<col3>1.0008 </col3>
<orient>81.8621 </orient>
<X>19.5701 </X>
<Y>26.6103 </Y>
</outline>
<outline>
<col1>0.1870 </col1>
<col2>0.1870 </col2>
<col3>0.0350 </col3>
<orient>13.7304 </orient>
<X>15.2552 </X>
<Y>14.2537 </Y>
</outline>
<outline>
<col1>0.4279 </col1>
<col2>0.4279 </col2>
<col3>0.1831 </col3>
<orient>114.4823 </orient>
<X>6.6817 </X>
<Y>31.7535 </Y>
</outline>
<outline>
<col1>1.1256 </col1>
<col2>1.1256 </col2>
<col3>1.2670 </col3>
<orient>4.9713 </orient>
<X>16.6938 </X>
<Y>11.9555 </Y>
</outline>
<outline>
<col1>0.1129 </col1>
<col2>0.1129 </col2>
<col3>0.0127 </col3>
<orient>51.5107 </orient>
<X>21.7994 </X>
<Y>25.7214 </Y>
</outline>
<outline>
<col1>0.5630 </col1>
<col2>0.5630 </col2>
<col3>0.3170 </col3>
<orient>25.3609 </orient>
<X>25.2206 </X>
<Y>13.8080 </Y>
</outline>
<outline>
<col1>0.3191 </col1>
<col2>0.3191 </col2>
<col3>0.1018 </col3>
<orient>49.3322 </orient>
<X>22.4185 </X>
<Y>15.4233 </Y>
</outline>
<outline>
<col1>0.8529 </col1>
<col2>0.8529 </col2>
<col3>0.7275 </col3>
<orient>13.7139 </orient>
<X>20.5058 </X>
<Y>32.3642 </Y>
</outline>
<outline>
<col1>0.5062 </col1>
<col2>0.5062 </col2>
<col3>0.2562 </col3>
<orient>51.6174 </orient>
<X>3.7357 </X>
<Y>11.1235 </Y>
</outline>
<outline>
<col1>1.1457 </col1>
<col2>1.1457 </col2>
<col3>1.3125 </col3>
<orient>63.9192 </orient>
<X>0.0798 </X>
<Y>26.6170 </Y>
</outline>
<outline>
<col1>0.2268 </col1>
<col2>0.2268 </col2>
<col3>0.0514 </col3>
<orient>59.9078 </orient>
<X>25.7313 </X>
<Y>2.6656 </Y>
</outline>
<outline>
<col1>0.5373 </col1>
<col2>0.5373 </col2>
<col3>0.2887 </col3>
<orient>21.6076 </orient>
<X>35.8745 </X>
<Y>6.7135 </Y>
</outline>
<outline>
<col1>0.2848 </col1>
<col2>0.2848 </col2>
<col3>0.0811 </col3>
<orient>58.8819 </orient>
<X>14.4332 </X>
<Y>2.9388 </Y>
</outline>
<outline>
<col1>1.1435 </col1>
<col2>1.1435 </col2>
<col3>1.3075 </col3>
<orient>14.6146 </orient>
<X>10.5637 </X>
<Y>0.7788 </Y>
</outline>
<outline>
<col1>2.1392 </col1>
<col2>2.1392 </col2>
<col3>4.5760 </col3>
<orient>66.2610 </orient>
<X>0.4188 </X>
<Y>20.3705 </Y>
</outline>
<outline>
<col1>0.0959 </col1>
<col2>0.0959 </col2>
<col3>0.0092 </col3>
<orient>75.7043 </orient>
<X>19.0947 </X>
<Y>14.0774 </Y>
</outline>
<outline>
<col1>0.3553 </col1>
<col2>0.3553 </col2>
<col3>0.1263 </col3>
<orient>8.4613 </orient>
<X>36.6552 </X>
<Y>32.6818 </Y>
</outline>
<outline>
<col1>0.8216 </col1>
<col2>0.8216 </col2>
<col3>0.6751 </col3>
<orient>75.4540 </orient>
<X>11.2752 </X>
<Y>10.3601 </Y>
</outline>
<outline>
<col1>1.1913 </col1>
<col2>1.1913 </col2>
<col3>1.4192 </col3>
<orient>60.2471 </orient>
<X>24.3493 </X>
<Y>16.5034 </Y>
</outline>
<outline>
<col1>0.1742 </col1>
<col2>0.1742 </col2>
<col3>0.0303 </col3>
<orient>47.4897 </orient>
<X>6.6697 </X>
<Y>14.7491 </Y>
</outline>
<outline>
<col1>0.2155 </col1>
<col2>0.2155 </col2>
<col3>0.0465 </col3>
<orient>13.9505 </orient>
<X>14.6770 </X>
<Y>21.2885 </Y>
</outline>
<outline>
<col1>0.5350 </col1>
<col2>0.5350 </col2>
<col3>0.2862 </col3>
<orient>22.5619 </orient>
<X>32.6624 </X>
<Y>25.8491 </Y>
</outline>
<outline>
<col1>1.2433 </col1>
<col2>1.2433 </col2>
<col3>1.5459 </col3>
<orient>47.0843 </orient>
<X>32.5490 </X>
<Y>24.4432 </Y>
</outline>
<outline>
<col1>1.4096 </col1>
<col2>1.4096 </col2>
<col3>1.9869 </col3>
<orient>14.2274 </orient>
<X>8.6863 </X>
<Y>18.3197 </Y>
</outline>
<outline>
<col1>0.6006 </col1>
<col2>0.6006 </col2>
<col3>0.3607 </col3>
<orient>132.7371 </orient>
<X>10.5153 </X>
<Y>14.4671 </Y>
</outline>
<outline>
<col1>0.2616 </col1>
<col2>0.2616 </col2>
<col3>0.0684 </col3>
<orient>74.3107 </orient>
<X>17.7693 </X>
<Y>7.3368 </Y>
</outline>
<outline>
<col1>1.4014 </col1>
<col2>1.4014 </col2>
<col3>1.9638 </col3>
<orient>113.3737 </orient>
<X>7.2734 </X>
<Y>19.4607 </Y>
</outline>
<outline>
<col1>0.5655 </col1>
<col2>0.5655 </col2>
<col3>0.3198 </col3>
<orient>49.7621 </orient>
<X>27.6508 </X>
<Y>12.6980 </Y>
</outline>
<outline>
<col1>0.4893 </col1>
<col2>0.4893 </col2>
<col3>0.2394 </col3>
<orient>83.6784 </orient>
<X>27.4158 </X>
<Y>25.2356 </Y>
</outline>
<outline>
<col1>0.1303 </col1>
<col2>0.1303 </col2>
<col3>0.0170 </col3>
<orient>14.7418 </orient>
<X>1.2532 </X>
<Y>15.6845 </Y>
</outline>
<outline>
<col1>0.1147 </col1>
<col2>0.1147 </col2>
<col3>0.0132 </col3>
<orient>68.2236 </orient>
<X>16.0345 </X>
<Y>22.4510 </Y>
</outline>
<outline>
<col1>0.6797 </col1>
<col2>0.6797 </col2>
<col3>0.4620 </col3>
<orient>155.4374 </orient>
<X>29.3556 </X>
<Y>6.3987 </Y>
</outline>
<outline>
<col1>0.1824 </col1>
<col2>0.1824 </col2>
<col3>0.0333 </col3>
<orient>83.0636 </orient>
<X>28.1957 </X>
<Y>6.4501 </Y>
</outline>
<outline>
<col1>0.6354 </col1>
<col2>0.6354 </col2>
<col3>0.4038 </col3>
<orient>1.7358 </orient>
<X>34.2098 </X>
<Y>28.2198 </Y>
</outline>
<outline>
<col1>1.2196 </col1>
<col2>1.2196 </col2>
<col3>1.4873 </col3>
<orient>0.2138 </orient>
<X>0.3675 </X>
<Y>13.6531 </Y>
</outline>
<outline>
<col1>0.4349 </col1>
<col2>0.4349 </col2>
<col3>0.1891 </col3>
<orient>42.4112 </orient>
<X>22.8967 </X>
<Y>6.9975 </Y>
</outline>
<outline>
<col1>0.4710 </col1>
<col2>0.4710 </col2>
<col3>0.2218 </col3>
<orient>65.6430 </orient>
<X>13.5968 </X>
<Y>6.6749 </Y>
</outline>
<outline>
<col1>1.5978 </col1>
<col2>1.5978 </col2>
<col3>2.5531 </col3>
<orient>87.2138 </orient>
<X>14.6242 </X>
<Y>17.6075 </Y>
</outline>
<outline>
<col1>0.1271 </col1>
<col2>0.1271 </col2>
<col3>0.0161 </col3>
<orient>15.7888 </orient>
<X>5.8809 </X>
<Y>10.6839 </Y>
</outline>
<outline>
<col1>0.2073 </col1>
<col2>0.2073 </col2>
<col3>0.0430 </col3>
<orient>32.9347 </orient>
<X>2.3910 </X>
<Y>5.4331 </Y>
</outline>
<outline>
<col1>1.0462 </col1>
<col2>1.0462 </col2>
<col3>1.0945 </col3>
<orient>73.8259 </orient>
<X>13.2672 </X>
<Y>33.5484 </Y>
</outline>
<outline>
<col1>0.4047 </col1>
<col2>0.4047 </col2>
<col3>0.1638 </col3>
<orient>12.2288 </orient>
<X>1.7771 </X>
<Y>21.1520 </Y>
</outline>
<outline>
<col1>1.1443 </col1>
<col2>1.1443 </col2>
<col3>1.3094 </col3>
<orient>18.6094 </orient>
<X>17.6277 </X>
<Y>19.0465 </Y>
</outline>
<outline>
<col1>0.3197 </col1>
<col2>0.3197 </col2>
<col3>0.1022 </col3>
<orient>41.5932 </orient>
<X>15.5246 </X>
<Y>34.3031 </Y>
</outline>
<outline>
<col1>0.7688 </col1>
<col2>0.7688 </col2>
<col3>0.5911 </col3>
<orient>71.1080 </orient>
<X>30.7436 </X>
<Y>19.6917 </Y>
</outline>
<outline>
<col1>0.2220 </col1>
<col2>0.2220 </col2>
<col3>0.0493 </col3>
<orient>7.0567 </orient>
<X>32.6005 </X>
<Y>1.2574 </Y>
</outline>
<outline>
<col1>0.8991 </col1>
<col2>0.8991 </col2>
<col3>0.8083 </col3>
<orient>36.2241 </orient>
<X>29.0128 </X>
<Y>35.2111 </Y>
</outline>
<outline>
<col1>0.5054 </col1>
<col2>0.5054 </col2>
<col3>0.2554 </col3>
<orient>37.4571 </orient>
<X>25.3266 </X>
<Y>5.8836 </Y>
</outline>
<outline>
<col1>0.4902 </col1>
<col2>0.4902 </col2>
<col3>0.2403 </col3>
<orient>5.4813 </orient>
<X>15.7397 </X>
<Y>28.9683 </Y>
</outline>
<outline>
<col1>0.1288 </col1>
<col2>0.1288 </col2>
<col3>0.0166 </col3>
<orient>25.2756 </orient>
<X>1.0230 </X>
<Y>24.7155 </Y>
</outline>
<outline>
<col1>0.2164 </col1>
<col2>0.2164 </col2>
<col3>0.0468 </col3>
<orient>21.2275 </orient>
<X>12.3056 </X>
<Y>19.6559 </Y>
</outline>
<outline>
<col1>0.6150 </col1>
<col2>0.6150 </col2>
<col3>0.3782 </col3>
<orient>80.2209 </orient>
<X>31.2714 </X>
<Y>11.3087 </Y>
</outline>
<outline>
<col1>0.3408 </col1>
<col2>0.3408 </col2>
<col3>0.1161 </col3>
<orient>35.7099 </orient>
<X>24.1502 </X>
<Y>3.5693 </Y>
</outline>
<outline>
<col1>0.0179 </col1>
<col2>0.0179 </col2>
<col3>0.0003 </col3>
<orient>86.0804 </orient>
<X>12.8455 </X>
<Y>21.2320 </Y>
</outline>
<outline>
<col1>0.8453 </col1>
<col2>0.8453 </col2>
<col3>0.7145 </col3>
<orient>23.4352 </orient>
<X>17.3506 </X>
<Y>6.0022 </Y>
</outline>
<outline>
<col1>0.2445 </col1>
<col2>0.2445 </col2>
<col3>0.0598 </col3>
<orient>55.8279 </orient>
<X>3.5199 </X>
<Y>35.8656 </Y>
</outline>
<outline>
<col1>0.5337 </col1>
<col2>0.5337 </col2>
<col3>0.2849 </col3>
<orient>25.1543 </orient>
<X>9.3104 </X>
<Y>1.0049 </Y>
</outline>
<outline>
<col1>1.0104 </col1>
<col2>1.0104 </col2>
<col3>1.0209 </col3>
<orient>66.8608 </orient>
<X>2.4604 </X>
<Y>25.3669 </Y>
</outline>
<outline>
<col1>1.0917 </col1>
<col2>1.0917 </col2>
<col3>1.1919 </col3>
<orient>90.0299 </orient>
<X>21.7477 </X>
<Y>23.7331 </Y>
</outline>
<outline>
<col1>0.6267 </col1>
<col2>0.6267 </col2>
<col3>0.3928 </col3>
<orient>21.9339 </orient>
<X>30.0492 </X>
<Y>18.9815 </Y>
</outline>
<outline>
<col1>0.2685 </col1>
<col2>0.2685 </col2>
<col3>0.0721 </col3>
<orient>53.5540 </orient>
<X>14.7853 </X>
<Y>35.2435 </Y>
</outline>
<outline>
<col1>0.3972 </col1>
<col2>0.3972 </col2>
<col3>0.1578 </col3>
<orient>53.0570 </orient>
<X>35.6919 </X>
<Y>9.1493 </Y>
</outline>
<outline>
<col1>0.2892 </col1>
<col2>0.2892 </col2>
<col3>0.0836 </col3>
<orient>41.4148 </orient>
<X>12.2435 </X>
<Y>28.7304 </Y>
</outline>
<outline>
<col1>0.1903 </col1>
<col2>0.1903 </col2>
<col3>0.0362 </col3>
<orient>89.0809 </orient>
<X>4.3848 </X>
<Y>13.3653 </Y>
</outline>
<outline>
<col1>0.3596 </col1>
<col2>0.3596 </col2>
<col3>0.1293 </col3>
<orient>24.6568 </orient>
<X>24.2572 </X>
<Y>15.0595 </Y>
</outline>
<outline>
<col1>0.4449 </col1>
<col2>0.4449 </col2>
<col3>0.1979 </col3>
<orient>157.9054 </orient>
<X>17.9717 </X>
<Y>34.7667 </Y>
</outline>
<outline>
<col1>0.5872 </col1>
<col2>0.5872 </col2>
<col3>0.3448 </col3>
<orient>121.7285 </orient>
<X>33.1356 </X>
<Y>3.8665 </Y>
</outline>
<outline>
<col1>0.2045 </col1>
<col2>0.2045 </col2>
<col3>0.0418 </col3>
<orient>83.2919 </orient>
<X>29.0952 </X>
<Y>8.7315 </Y>
</outline>
<outline>
<col1>0.3604 </col1>
<col2>0.3604 </col2>
<col3>0.1299 </col3>
<orient>29.5023 </orient>
<X>4.7087 </X>
<Y>19.3131 </Y>
</outline>
<outline>
<col1>0.4773 </col1>
<col2>0.4773 </col2>
<col3>0.2278 </col3>
<orient>2.4075 </orient>
<X>10.6428 </X>
<Y>28.1572 </Y>
</outline>
<outline>
<col1>1.1816 </col1>
<col2>1.1816 </col2>
<col3>1.3961 </col3>
<orient>76.1147 </orient>
<X>8.7589 </X>
<Y>25.3402 </Y>
</outline>
<outline>
<col1>0.4265 </col1>
<col2>0.4265 </col2>
<col3>0.1819 </col3>
<orient>63.2894 </orient>
<X>33.8943 </X>
<Y>18.5083 </Y>
</outline>
<outline>
<col1>1.1514 </col1>
<col2>1.1514 </col2>
<col3>1.3256 </col3>
<orient>32.2303 </orient>
<X>10.4550 </X>
<Y>2.9749 </Y>
</outline>
<outline>
<col1>0.6803 </col1>
<col2>0.6803 </col2>
<col3>0.4628 </col3>
<orient>39.1491 </orient>
<X>8.5701 </X>
<Y>0.5653 </Y>
</outline>
<outline>
<col1>0.1901 </col1>
<col2>0.1901 </col2>
<col3>0.0362 </col3>
<orient>179.1066 </orient>
<X>21.2738 </X>
<Y>27.3309 </Y>
</outline>
<outline>
<col1>0.4695 </col1>
<col2>0.4695 </col2>
<col3>0.2204 </col3>
<orient>16.1350 </orient>
<X>14.2144 </X>
<Y>9.4138 </Y>
</outline>
<outline>
<col1>0.4942 </col1>
<col2>0.4942 </col2>
<col3>0.2442 </col3>
<orient>16.2815 </orient>
<X>10.7696 </X>
<Y>23.4586 </Y>
</outline>
<outline>
<col1>0.2846 </col1>
<col2>0.2846 </col2>
<col3>0.0810 </col3>
<orient>42.0251 </orient>
<X>36.6450 </X>
<Y>18.5561 </Y>
</outline>
<outline>
<col1>0.0601 </col1>
<col2>0.0601 </col2>
<col3>0.0036 </col3>
<orient>23.4064 </orient>
<X>13.7125 </X>
<Y>30.8398 </Y>
</outline>
<outline>
<col1>1.5793 </col1>
<col2>1.5793 </col2>
<col3>2.4941 </col3>
<orient>48.3531 </orient>
<X>11.6345 </X>
<Y>10.2191 </Y>
</outline>
<outline>
<col1>0.1505 </col1>
<col2>0.1505 </col2>
<col3>0.0227 </col3>
<orient>132.1672 </orient>
<X>4.9779 </X>
<Y>30.2982 </Y>
</outline>
<outline>
<col1>0.2277 </col1>
<col2>0.2277 </col2>
<col3>0.0518 </col3>
<orient>24.0333 </orient>
<X>5.1694 </X>
<Y>34.2785 </Y>
</outline>
<outline>
<col1>0.1888 </col1>
<col2>0.1888 </col2>
<col3>0.0356 </col3>
<orient>69.6517 </orient>
<X>16.1242 </X>
<Y>12.0840 </Y>
</outline>
<outline>
<col1>1.3560 </col1>
<col2>1.3560 </col2>
<col3>1.8388 </col3>
<orient>5.5495 </orient>
<X>11.3712 </X>
<Y>1.1758 </Y>
</outline>
<outline>
<col1>0.4893 </col1>
<col2>0.4893 </col2>
<col3>0.2395 </col3>
<orient>27.0311 </orient>
<X>21.0580 </X>
<Y>5.7064 </Y>
</outline>
<outline>
<col1>0.4284 </col1>
<col2>0.4284 </col2>
<col3>0.1835 </col3>
<orient>2.6792 </orient>
<X>26.0689 </X>
<Y>30.0034 </Y>
</outline>
<outline>
<col1>0.3242 </col1>
<col2>0.3242 </col2>
<col3>0.1051 </col3>
<orient>69.6166 </orient>
<X>11.1400 </X>
<Y>21.0198 </Y>
</outline>
<outline>
<col1>1.1975 </col1>
<col2>1.1975 </col2>
<col3>1.4339 </col3>
<orient>78.4872 </orient>
<X>15.1922 </X>
<Y>27.3017 </Y>
</outline>
<outline>
<col1>0.5848 </col1>
<col2>0.5848 </col2>
<col3>0.3420 </col3>
<orient>67.3650 </orient>
<X>12.6531 </X>
<Y>15.2355 </Y>
</outline>
<outline>
<col1>0.1388 </col1>
<col2>0.1388 </col2>
<col3>0.0193 </col3>
<orient>41.2633 </orient>
<X>25.3923 </X>
<Y>10.8202 </Y>
</outline>
<outline>
<col1>0.5085 </col1>
<col2>0.5085 </col2>
<col3>0.2586 </col3>
<orient>29.8579 </orient>
<X>18.2361 </X>
<Y>18.0045 </Y>
</outline>
<outline>
<col1>0.4726 </col1>
<col2>0.4726 </col2>
<col3>0.2233 </col3>
<orient>78.6494 </orient>
<X>16.1814 </X>
<Y>5.8752 </Y>
</outline>
<outline>
<col1>0.8251 </col1>
<col2>0.8251 </col2>
<col3>0.6807 </col3>
<orient>127.6641 </orient>
<X>15.2957 </X>
<Y>16.4026 </Y>
</outline>
<outline>
<col1>1.2503 </col1>
<col2>1.2503 </col2>
<col3>1.5632 </col3>
<orient>75.4206 </orient>
<X>6.7830 </X>
<Y>12.6869 </Y>
</outline>
<outline>
<col1>1.3411 </col1>
<col2>1.3411 </col2>
<col3>1.7986 </col3>
<orient>85.8271 </orient>
<X>4.7157 </X>
<Y>11.5306 </Y>
</outline>
<outline>
<col1>0.4696 </col1>
<col2>0.4696 </col2>
<col3>0.2205 </col3>
<orient>20.8550 </orient>
<X>20.0822 </X>
<Y>27.8287 </Y>
</outline>
<outline>
<col1>0.3717 </col1>
<col2>0.3717 </col2>
<col3>0.1382 </col3>
<orient>50.6586 </orient>
<X>5.0891 </X>
<Y>29.1994 </Y>
</outline>
<outline>
<col1>0.2992 </col1>
<col2>0.2992 </col2>
<col3>0.0895 </col3>
<orient>26.2646 </orient>
<X>10.7398 </X>
<Y>16.5705 </Y>
</outline>
<outline>
<col1>1.1046 </col1>
<col2>1.1046 </col2>
<col3>1.2202 </col3>
<orient>97.0612 </orient>
<X>21.1150 </X>
<Y>34.1032 </Y>
</outline>
<outline>
<col1>0.4769 </col1>
<col2>0.4769 </col2>
<col3>0.2274 </col3>
<orient>15.3146 </orient>
<X>20.7982 </X>
<Y>15.8809 </Y>
</outline>
<outline>
<col1>0.7439 </col1>
<col2>0.7439 </col2>
<col3>0.5534 </col3>
<orient>49.3849 </orient>
<X>10.7045 </X>
<Y>31.3589 </Y>
</outline>
<outline>
<col1>0.5316 </col1>
<col2>0.5316 </col2>
<col3>0.2826 </col3>
<orient>130.6560 </orient>
<X>28.2145 </X>
<Y>26.8698 </Y>
</outline>
<outline>
<col1>0.5817 </col1>
<col2>0.5817 </col2>
<col3>0.3384 </col3>
<orient>63.0786 </orient>
<X>27.7200 </X>
<Y>34.8168 </Y>
</outline>
<outline>
<col1>0.2415 </col1>
<col2>0.2415 </col2>
<col3>0.0583 </col3>
<orient>17.1283 </orient>
<X>11.9243 </X>
<Y>10.5215 </Y>
</outline>
<outline>
<col1>1.2588 </col1>
<col2>1.2588 </col2>
<col3>1.5847 </col3>
<orient>17.7941 </orient>
<X>27.7310 </X>
<Y>9.9576 </Y>
</outline>
<outline>
<col1>0.5885 </col1>
<col2>0.5885 </col2>
<col3>0.3463 </col3>
<orient>35.6697 </orient>
<X>1.2927 </X>
<Y>15.0983 </Y>
</outline>
<outline>
<col1>0.0607 </col1>
<col2>0.0607 </col2>
<col3>0.0037 </col3>
<orient>17.4220 </orient>
<X>28.0116 </X>
<Y>27.8985 </Y>
</outline>
<outline>
<col1>0.1444 </col1>
<col2>0.1444 </col2>
<col3>0.0208 </col3>
<orient>18.3847 </orient>
<X>8.0674 </X>
<Y>3.0013 </Y>
</outline>
<outline>
<col1>0.3406 </col1>
<col2>0.3406 </col2>
<col3>0.1160 </col3>
<orient>7.2820 </orient>
<X>9.7393 </X>
<Y>31.7946 </Y>
</outline>
<outline>
<col1>0.1608 </col1>
<col2>0.1608 </col2>
<col3>0.0259 </col3>
<orient>71.6633 </orient>
<X>15.9939 </X>
<Y>21.2380 </Y>
</outline>
<outline>
<col1>1.4462 </col1>
<col2>1.4462 </col2>
<col3>2.0916 </col3>
<orient>85.2541 </orient>
<X>3.2554 </X>
<Y>1.0048 </Y>
</outline>
<outline>
<col1>0.3450 </col1>
<col2>0.3450 </col2>
<col3>0.1190 </col3>
<orient>142.3683 </orient>
<X>30.9791 </X>
<Y>13.4426 </Y>
</outline>
<outline>
<col1>0.7290 </col1>
<col2>0.7290 </col2>
<col3>0.5314 </col3>
<orient>127.5382 </orient>
<X>14.4266 </X>
<Y>28.2494 </Y>
</outline>
<outline>
<col1>0.1402 </col1>
<col2>0.1402 </col2>
<col3>0.0196 </col3>
<orient>30.6934 </orient>
<X>23.4009 </X>
<Y>5.8367 </Y>
</outline>
<outline>
<col1>0.5439 </col1>
<col2>0.5439 </col2>
<col3>0.2958 </col3>
<orient>34.0573 </orient>
<X>7.3453 </X>
<Y>5.6021 </Y>
</outline>
<outline>
<col1>0.2479 </col1>
<col2>0.2479 </col2>
<col3>0.0615 </col3>
<orient>24.5241 </orient>
<X>28.7186 </X>
<Y>29.1325 </Y>
</outline>
<outline>
<col1>0.5197 </col1>
<col2>0.5197 </col2>
<col3>0.2701 </col3>
<orient>23.6241 </orient>
<X>12.8727 </X>
<Y>27.0405 </Y>
</outline>
<outline>
<col1>0.1393 </col1>
<col2>0.1393 </col2>
<col3>0.0194 </col3>
<orient>23.3154 </orient>
<X>7.4640 </X>
<Y>19.6835 </Y>
</outline>
<outline>
<col1>0.4363 </col1>
<col2>0.4363 </col2>
<col3>0.1904 </col3>
<orient>10.4017 </orient>
<X>31.7937 </X>
<Y>18.3137 </Y>
</outline>
<outline>
<col1>0.1193 </col1>
<col2>0.1193 </col2>
<col3>0.0142 </col3>
<orient>46.6102 </orient>
<X>36.4214 </X>
<Y>5.9565 </Y>
</outline>
<outline>
<col1>0.4216 </col1>
<col2>0.4216 </col2>
<col3>0.1777 </col3>
<orient>85.1483 </orient>
<X>24.9448 </X>
<Y>1.1476 </Y>
</outline>
<outline>
<col1>0.1078 </col1>
<col2>0.1078 </col2>
<col3>0.0116 </col3>
<orient>42.7643 </orient>
<X>34.2263 </X>
<Y>15.8554 </Y>
</outline>
<outline>
<col1>0.0853 </col1>
<col2>0.0853 </col2>
<col3>0.0073 </col3>
<orient>21.9340 </orient>
<X>17.3973 </X>
<Y>15.8777 </Y>
</outline>
<outline>
<col1>1.6347 </col1>
<col2>1.6347 </col2>
<col3>2.6723 </col3>
<orient>126.3068 </orient>
<X>31.0559 </X>
<Y>22.2360 </Y>
</outline>
<outline>
<col1>0.3926 </col1>
<col2>0.3926 </col2>
<col3>0.1541 </col3>
<orient>176.5370 </orient>
<X>3.7297 </X>
<Y>9.2291 </Y>
</outline>
<outline>
<col1>0.6190 </col1>
<col2>0.6190 </col2>
<col3>0.3832 </col3>
<orient>61.8249 </orient>
<X>9.6784 </X>
<Y>3.3672 </Y>
</outline>
<outline>
<col1>0.8328 </col1>
<col2>0.8328 </col2>
<col3>0.6935 </col3>
<orient>29.6452 </orient>
<X>33.6236 </X>
<Y>24.6914 </Y>
</outline>
<outline>
<col1>0.5722 </col1>
<col2>0.5722 </col2>
<col3>0.3274 </col3>
<orient>60.9859 </orient>
<X>35.8384 </X>
<Y>25.2213 </Y>
</outline>
<outline>
<col1>0.9057 </col1>
<col2>0.9057 </col2>
<col3>0.8202 </col3>
<orient>10.0455 </orient>
<X>29.7173 </X>
<Y>1.2094 </Y>
</outline>
<outline>
<col1>0.4039 </col1>
<col2>0.4039 </col2>
<col3>0.1632 </col3>
<orient>1.9531 </orient>
<X>18.4300 </X>
<Y>4.8461 </Y>
</outline>
<outline>
<col1>0.3666 </col1>
<col2>0.3666 </col2>
<col3>0.1344 </col3>
<orient>86.5148 </orient>
<X>26.0101 </X>
<Y>15.2923 </Y>
</outline>
<outline>
<col1>0.4217 </col1>
<col2>0.4217 </col2>
<col3>0.1778 </col3>
<orient>5.8083 </orient>
<X>5.4907 </X>
<Y>29.5750 </Y>
</outline>
<outline>
<col1>0.2149 </col1>
<col2>0.2149 </col2>
<col3>0.0462 </col3>
<orient>29.6710 </orient>
<X>4.7465 </X>
<Y>24.5705 </Y>
</outline>
<outline>
<col1>0.6037 </col1>
<col2>0.6037 </col2>
<col3>0.3645 </col3>
<orient>81.7440 </orient>
<X>24.7417 </X>
<Y>33.3275 </Y>
</outline>
<outline>
<col1>0.4012 </col1>
<col2>0.4012 </col2>
<col3>0.1609 </col3>
<orient>77.6842 </orient>
<X>31.0341 </X>
<Y>33.5569 </Y>
</outline>
<outline>
<col1>0.7176 </col1>
<col2>0.7176 </col2>
<col3>0.5149 </col3>
<orient>1.5727 </orient>
<X>33.6870 </X>
<Y>32.5615 </Y>
</outline>
<outline>
<col1>0.7964 </col1>
<col2>0.7964 </col2>
<col3>0.6343 </col3>
<orient>56.7462 </orient>
<X>9.3320 </X>
<Y>22.8115 </Y>
</outline>
<outline>
<col1>1.1384 </col1>
<col2>1.1384 </col2>
<col3>1.2959 </col3>
<orient>69.7996 </orient>
<X>15.8500 </X>
<Y>9.6804 </Y>
</outline>
<outline>
<col1>0.3610 </col1>
<col2>0.3610 </col2>
<col3>0.1304 </col3>
<orient>51.0962 </orient>
<X>13.2586 </X>
<Y>10.2141 </Y>
</outline>
<outline>
<col1>0.5447 </col1>
<col2>0.5447 </col2>
<col3>0.2967 </col3>
<orient>123.8270 </orient>
<X>15.6050 </X>
<Y>2.7204 </Y>
</outline>
<outline>
<col1>0.5255 </col1>
<col2>0.5255 </col2>
<col3>0.2761 </col3>
<orient>15.6753 </orient>
<X>29.3589 </X>
<Y>5.4748 </Y>
</outline>
<outline>
<col1>0.2041 </col1>
<col2>0.2041 </col2>
<col3>0.0416 </col3>
<orient>131.3106 </orient>
<X>20.2800 </X>
<Y>34.8455 </Y>
</outline>
<outline>
<col1>0.1342 </col1>
<col2>0.1342 </col2>
<col3>0.0180 </col3>
<orient>84.8322 </orient>
<X>16.3018 </X>
<Y>22.6653 </Y>
</outline>
<outline>
<col1>0.2874 </col1>
<col2>0.2874 </col2>
<col3>0.0826 </col3>
<orient>171.4363 </orient>
<X>4.9321 </X>
<Y>7.3140 </Y>
</outline>
<outline>
<col1>0.1924 </col1>
<col2>0.1924 </col2>
<col3>0.0370 </col3>
<orient>11.9412 </orient>
<X>26.9759 </X>
<Y>4.4025 </Y>
</outline>
<outline>
<col1>0.6327 </col1>
<col2>0.6327 </col2>
<col3>0.4003 </col3>
<orient>1.3400 </orient>
<X>26.2606 </X>
<Y>12.5075 </Y>
</outline>
<outline>
<col1>0.3762 </col1>
<col2>0.3762 </col2>
<col3>0.1415 </col3>
<orient>63.4608 </orient>
<X>30.0912 </X>
<Y>3.2326 </Y>
</outline>
<outline>
<col1>0.0243 </col1>
<col2>0.0243 </col2>
<col3>0.0006 </col3>
<orient>19.7222 </orient>
<X>10.3493 </X>
<Y>18.0167 </Y>
</outline>
<outline>
<col1>0.6720 </col1>
<col2>0.6720 </col2>
<col3>0.4516 </col3>
<orient>42.9134 </orient>
<X>6.4729 </X>
<Y>2.2553 </Y>
</outline>
<outline>
<col1>0.4546 </col1>
<col2>0.4546 </col2>
<col3>0.2067 </col3>
<orient>30.7164 </orient>
<X>19.1058 </X>
<Y>7.3707 </Y>
</outline>
<outline>
<col1>0.2921 </col1>
<col2>0.2921 </col2>
<col3>0.0853 </col3>
<orient>7.1219 </orient>
<X>1.7182 </X>
<Y>17.8313 </Y>
</outline>
<outline>
<col1>0.6909 </col1>
<col2>0.6909 </col2>
<col3>0.4773 </col3>
<orient>2.7775 </orient>
<X>24.4699 </X>
<Y>22.2406 </Y>
</outline>
<outline>
<col1>0.4141 </col1>
<col2>0.4141 </col2>
<col3>0.1715 </col3>
<orient>56.1183 </orient>
<X>1.2706 </X>
<Y>26.6174 </Y>
</outline>
<outline>
<col1>1.2314 </col1>
<col2>1.2314 </col2>
<col3>1.5163 </col3>
<orient>79.3605 </orient>
<X>11.9298 </X>
<Y>33.7723 </Y>
</outline>
<outline>
<col1>0.2251 </col1>
<col2>0.2251 </col2>
<col3>0.0507 </col3>
<orient>45.3567 </orient>
<X>0.9171 </X>
<Y>7.2374 </Y>
</outline>
<outline>
<col1>0.7940 </col1>
<col2>0.7940 </col2>
<col3>0.6305 </col3>
<orient>41.5668 </orient>
<X>11.8976 </X>
<Y>12.8938 </Y>
</outline>
<outline>
<col1>0.2273 </col1>
<col2>0.2273 </col2>
<col3>0.0517 </col3>
<orient>32.1185 </orient>
<X>7.6817 </X>
<Y>23.3759 </Y>
</outline>
<outline>
<col1>0.1598 </col1>
<col2>0.1598 </col2>
<col3>0.0255 </col3>
<orient>1.3704 </orient>
<X>20.4089 </X>
<Y>11.4735 </Y>
</outline>
<outline>
<col1>0.3914 </col1>
<col2>0.3914 </col2>
<col3>0.1532 </col3>
<orient>71.1629 </orient>
<X>9.2781 </X>
<Y>4.8504 </Y>
</outline>
<outline>
<col1>1.3667 </col1>
<col2>1.3667 </col2>
<col3>1.8678 </col3>
<orient>22.1593 </orient>
<X>36.5208 </X>
<Y>15.6662 </Y>
</outline>
<outline>
<col1>0.3905 </col1>
<col2>0.3905 </col2>
<col3>0.1525 </col3>
<orient>25.3805 </orient>
<X>10.0788 </X>
<Y>1.0519 </Y>
</outline>
<outline>
<col1>0.1769 </col1>
<col2>0.1769 </col2>
<col3>0.0313 </col3>
<orient>133.3283 </orient>
<X>6.0998 </X>
<Y>24.8833 </Y>
</outline>
<outline>
<col1>0.1444 </col1>
<col2>0.1444 </col2>
<col3>0.0208 </col3>
<orient>40.5510 </orient>
<X>28.4556 </X>
<Y>5.8641 </Y>
</outline>
<outline>
<col1>0.1209 </col1>
<col2>0.1209 </col2>
<col3>0.0146 </col3>
<orient>89.7659 </orient>
<X>7.4917 </X>
<Y>15.7186 </Y>
</outline>
<outline>
<col1>0.1809 </col1>
<col2>0.1809 </col2>
<col3>0.0327 </col3>
<orient>48.5320 </orient>
<X>4.8533 </X>
<Y>6.8919 </Y>
</outline>
<outline>
<col1>0.8928 </col1>
<col2>0.8928 </col2>
<col3>0.7970 </col3>
<orient>15.5565 </orient>
<X>34.2547 </X>
<Y>8.2104 </Y>
</outline>
<outline>
<col1>0.7366 </col1>
<col2>0.7366 </col2>
<col3>0.5426 </col3>
<orient>67.4074 </orient>
<X>36.0740 </X>
<Y>21.7932 </Y>
</outline>
<outline>
<col1>0.5644 </col1>
<col2>0.5644 </col2>
<col3>0.3186 </col3>
<orient>47.7250 </orient>
<X>34.0150 </X>
<Y>4.4581 </Y>
</outline>
<outline>
<col1>0.3093 </col1>
<col2>0.3093 </col2>
<col3>0.0957 </col3>
<orient>50.6741 </orient>
<X>13.7729 </X>
<Y>23.0370 </Y>
</outline>
<outline>
<col1>0.1064 </col1>
<col2>0.1064 </col2>
<col3>0.0113 </col3>
<orient>55.0255 </orient>
<X>24.4831 </X>
<Y>8.2537 </Y>
</outline>
<outline>
<col1>1.0090 </col1>
<col2>1.0090 </col2>
<col3>1.0181 </col3>
<orient>153.2510 </orient>
<X>11.7898 </X>
<Y>32.4070 </Y>
</outline>
<outline>
<col1>0.5885 </col1>
<col2>0.5885 </col2>
<col3>0.3463 </col3>
<orient>42.9984 </orient>
<X>30.9601 </X>
<Y>10.5124 </Y>
</outline>
<outline>
<col1>0.3852 </col1>
<col2>0.3852 </col2>
<col3>0.1484 </col3>
<orient>61.2410 </orient>
<X>7.1865 </X>
<Y>1.6724 </Y>
</outline>
<outline>
<col1>1.3049 </col1>
<col2>1.3049 </col2>
<col3>1.7028 </col3>
<orient>30.3334 </orient>
<X>22.6292 </X>
<Y>0.6613 </Y>
</outline>
<outline>
<col1>0.9746 </col1>
<col2>0.9746 </col2>
<col3>0.9499 </col3>
<orient>39.1961 </orient>
<X>11.3252 </X>
<Y>22.4301 </Y>
</outline>
<outline>
<col1>0.4050 </col1>
<col2>0.4050 </col2>
<col3>0.1640 </col3>
<orient>26.6876 </orient>
<X>9.3381 </X>
<Y>18.1493 </Y>
</outline>
<outline>
<col1>0.6206 </col1>
<col2>0.6206 </col2>
<col3>0.3852 </col3>
<orient>43.8773 </orient>
<X>11.5792 </X>
<Y>31.2986 </Y>
</outline>
<outline>
<col1>1.1894 </col1>
<col2>1.1894 </col2>
<col3>1.4148 </col3>
<orient>62.7866 </orient>
<X>22.5803 </X>
<Y>16.6964 </Y>
</outline>
<outline>
<col1>0.1699 </col1>
<col2>0.1699 </col2>
<col3>0.0289 </col3>
<orient>65.7950 </orient>
<X>30.7632 </X>
<Y>36.6245 </Y>
</outline>
<outline>
<col1>0.9080 </col1>
<col2>0.9080 </col2>
<col3>0.8245 </col3>
<orient>34.2930 </orient>
<X>29.7985 </X>
<Y>26.5240 </Y>
</outline>
<outline>
<col1>0.2621 </col1>
<col2>0.2621 </col2>
<col3>0.0687 </col3>
<orient>16.5764 </orient>
<X>3.8846 </X>
<Y>17.8246 </Y>
</outline>
<outline>
<col1>0.3452 </col1>
<col2>0.3452 </col2>
<col3>0.1191 </col3>
<orient>53.3266 </orient>
<X>26.7509 </X>
<Y>23.9330 </Y>
</outline>
<outline>
<col1>0.3114 </col1>
<col2>0.3114 </col2>
<col3>0.0969 </col3>
<orient>55.2288 </orient>
<X>35.5144 </X>
<Y>23.0460 </Y>
</outline>
<outline>
<col1>0.4917 </col1>
<col2>0.4917 </col2>
<col3>0.2417 </col3>
<orient>42.2671 </orient>
<X>28.3869 </X>
<Y>33.3692 </Y>
</outline>
<outline>
<col1>0.5809 </col1>
<col2>0.5809 </col2>
<col3>0.3375 </col3>
<orient>42.2840 </orient>
<X>30.0329 </X>
<Y>8.5031 </Y>
</outline>
<outline>
<col1>1.2423 </col1>
<col2>1.2423 </col2>
<col3>1.5433 </col3>
<orient>81.7647 </orient>
<X>2.5499 </X>
<Y>31.6759 </Y>
</outline>
<outline>
<col1>0.3314 </col1>
<col2>0.3314 </col2>
<col3>0.1098 </col3>
<orient>35.9874 </orient>
<X>10.2220 </X>
<Y>29.8597 </Y>
</outline>
<outline>
<col1>0.6934 </col1>
<col2>0.6934 </col2>
<col3>0.4807 </col3>
<orient>92.2695 </orient>
<X>35.5520 </X>
<Y>23.0672 </Y>
</outline>
<outline>
<col1>1.8779 </col1>
<col2>1.8779 </col2>
<col3>3.5264 </col3>
<orient>31.3502 </orient>
<X>16.0967 </X>
<Y>36.1119 </Y>
</outline>
<outline>
<col1>0.2807 </col1>
<col2>0.2807 </col2>
<col3>0.0788 </col3>
<orient>88.9177 </orient>
<X>30.7534 </X>
<Y>11.6421 </Y>
</outline>
<outline>
<col1>0.3186 </col1>
<col2>0.3186 </col2>
<col3>0.1015 </col3>
<orient>25.6974 </orient>
<X>5.2841 </X>
<Y>34.5496 </Y>
</outline>
<outline>
<col1>0.1337 </col1>
<col2>0.1337 </col2>
<col3>0.0179 </col3>
<orient>13.0620 </orient>
<X>1.1234 </X>
<Y>3.8069 </Y>
</outline>
<outline>
<col1>0.8868 </col1>
<col2>0.8868 </col2>
<col3>0.7865 </col3>
<orient>25.8808 </orient>
<X>28.5460 </X>
<Y>12.2097 </Y>
</outline>
<outline>
<col1>0.8642 </col1>
<col2>0.8642 </col2>
<col3>0.7469 </col3>
<orient>89.5436 </orient>
<X>8.4329 </X>
<Y>25.7971 </Y>
</outline>
<outline>
<col1>0.6852 </col1>
<col2>0.6852 </col2>
<col3>0.4695 </col3>
<orient>115.1890 </orient>
<X>10.2511 </X>
<Y>6.6660 </Y>
</outline>
<outline>
<col1>1.1783 </col1>
<col2>1.1783 </col2>
<col3>1.3884 </col3>
<orient>11.0170 </orient>
<X>0.4392 </X>
<Y>36.1077 </Y>
</outline>
<outline>
<col1>0.9424 </col1>
<col2>0.9424 </col2>
<col3>0.8881 </col3>
<orient>43.3673 </orient>
<X>3.3049 </X>
<Y>15.2955 </Y>
</outline>
<outline>
<col1>0.1950 </col1>
<col2>0.1950 </col2>
<col3>0.0380 </col3>
<orient>76.0801 </orient>
<X>21.9035 </X>
<Y>33.9947 </Y>
</outline>
<outline>
<col1>0.6493 </col1>
<col2>0.6493 </col2>
<col3>0.4216 </col3>
<orient>139.1574 </orient>
<X>3.8117 </X>
<Y>36.5375 </Y>
</outline>
<outline>
<col1>0.3896 </col1>
<col2>0.3896 </col2>
<col3>0.1518 </col3>
<orient>87.4698 </orient>
<X>6.4274 </X>
<Y>6.7094 </Y>
</outline>
<outline>
<col1>0.3148 </col1>
<col2>0.3148 </col2>
<col3>0.0991 </col3>
<orient>4.3162 </orient>
<X>22.1472 </X>
<Y>6.8730 </Y>
</outline>
<outline>
<col1>0.8885 </col1>
<col2>0.8885 </col2>
<col3>0.7894 </col3>
<orient>43.0604 </orient>
<X>3.2600 </X>
<Y>31.1926 </Y>
</outline>
<outline>
<col1>0.0524 </col1>
<col2>0.0524 </col2>
<col3>0.0027 </col3>
<orient>61.8513 </orient>
<X>25.5357 </X>
<Y>24.2889 </Y>
</outline>
<outline>
<col1>0.8402 </col1>
<col2>0.8402 </col2>
<col3>0.7060 </col3>
<orient>65.7131 </orient>
<X>30.6344 </X>
<Y>30.7143 </Y>
</outline>
<outline>
<col1>0.6204 </col1>
<col2>0.6204 </col2>
<col3>0.3849 </col3>
<orient>117.2181 </orient>
<X>16.4314 </X>
<Y>14.4463 </Y>
</outline>
<outline>
<col1>0.4041 </col1>
<col2>0.4041 </col2>
<col3>0.1633 </col3>
<orient>21.7063 </orient>
<X>10.1126 </X>
<Y>32.2058 </Y>
</outline>
<outline>
<col1>1.2531 </col1>
<col2>1.2531 </col2>
<col3>1.5703 </col3>
<orient>76.5472 </orient>
<X>13.2410 </X>
<Y>31.2217 </Y>
</outline>
<outline>
<col1>0.2585 </col1>
<col2>0.2585 </col2>
<col3>0.0668 </col3>
<orient>52.9225 </orient>
<X>16.0590 </X>
<Y>33.6897 </Y>
</outline>
<outline>
<col1>0.2267 </col1>
<col2>0.2267 </col2>
<col3>0.0514 </col3>
<orient>37.9143 </orient>
<X>18.9308 </X>
<Y>33.8896 </Y>
</outline>
<outline>
<col1>0.2159 </col1>
<col2>0.2159 </col2>
<col3>0.0466 </col3>
<orient>1.5896 </orient>
<X>26.9499 </X>
<Y>30.5525 </Y>
</outline>
<outline>
<col1>0.2659 </col1>
<col2>0.2659 </col2>
<col3>0.0707 </col3>
<orient>53.5828 </orient>
<X>15.2013 </X>
<Y>1.6720 </Y>
</outline>
<outline>
<col1>0.7191 </col1>
<col2>0.7191 </col2>
<col3>0.5170 </col3>
<orient>52.7734 </orient>
<X>28.9436 </X>
<Y>13.7123 </Y>
</outline>
<outline>
<col1>0.6323 </col1>
<col2>0.6323 </col2>
<col3>0.3998 </col3>
<orient>30.4211 </orient>
<X>10.0342 </X>
<Y>10.2730 </Y>
</outline>
<outline>
<col1>0.0763 </col1>
<col2>0.0763 </col2>
<col3>0.0058 </col3>
<orient>60.6615 </orient>
<X>26.7211 </X>
<Y>25.9366 </Y>
</outline>
<outline>
<col1>0.3857 </col1>
<col2>0.3857 </col2>
<col3>0.1488 </col3>
<orient>51.9690 </orient>
<X>13.2525 </X>
<Y>32.9834 </Y>
</outline>
<outline>
<col1>1.8436 </col1>
<col2>1.8436 </col2>
<col3>3.3987 </col3>
<orient>17.9785 </orient>
<X>28.8592 </X>
<Y>32.3376 </Y>
</outline>
<outline>
<col1>0.2970 </col1>
<col2>0.2970 </col2>
<col3>0.0882 </col3>
<orient>67.3654 </orient>
<X>34.8477 </X>
<Y>29.5042 </Y>
</outline>
<outline>
<col1>0.2554 </col1>
<col2>0.2554 </col2>
<col3>0.0652 </col3>
<orient>16.5478 </orient>
<X>27.8478 </X>
<Y>17.8796 </Y>
</outline>
<outline>
<col1>0.1403 </col1>
<col2>0.1403 </col2>
<col3>0.0197 </col3>
<orient>40.8669 </orient>
<X>3.9274 </X>
<Y>3.0129 </Y>
</outline>
<outline>
<col1>0.5069 </col1>
<col2>0.5069 </col2>
<col3>0.2570 </col3>
<orient>46.9648 </orient>
<X>6.1281 </X>
<Y>18.0091 </Y>
</outline>
<outline>
<col1>0.3326 </col1>
<col2>0.3326 </col2>
<col3>0.1106 </col3>
<orient>87.2256 </orient>
<X>16.7319 </X>
<Y>20.9430 </Y>
</outline>
<outline>
<col1>0.3733 </col1>
<col2>0.3733 </col2>
<col3>0.1394 </col3>
<orient>27.8791 </orient>
<X>20.7331 </X>
<Y>6.2990 </Y>
</outline>
<outline>
<col1>0.1150 </col1>
<col2>0.1150 </col2>
<col3>0.0132 </col3>
<orient>84.7657 </orient>
<X>29.2738 </X>
<Y>12.7786 </Y>
</outline>
<outline>
<col1>0.6778 </col1>
<col2>0.6778 </col2>
<col3>0.4594 </col3>
<orient>168.3511 </orient>
<X>4.5702 </X>
<Y>30.4622 </Y>
</outline>
<outline>
<col1>0.6314 </col1>
<col2>0.6314 </col2>
<col3>0.3987 </col3>
<orient>70.7355 </orient>
<X>0.3500 </X>
<Y>26.5254 </Y>
</outline>
<outline>
<col1>0.8014 </col1>
<col2>0.8014 </col2>
<col3>0.6422 </col3>
<orient>113.0935 </orient>
<X>25.6110 </X>
<Y>10.6451 </Y>
</outline>
<outline>
<col1>0.4693 </col1>
<col2>0.4693 </col2>
<col3>0.2203 </col3>
<orient>1.3401 </orient>
<X>8.6110 </X>
<Y>17.4194 </Y>
</outline>
<outline>
<col1>0.8563 </col1>
<col2>0.8563 </col2>
<col3>0.7332 </col3>
<orient>65.7041 </orient>
<X>2.4877 </X>
<Y>27.9625 </Y>
</outline>
<outline>
<col1>0.7404 </col1>
<col2>0.7404 </col2>
<col3>0.5482 </col3>
<orient>78.0238 </orient>
<X>1.4276 </X>
<Y>29.5771 </Y>
</outline>
<outline>
<col1>0.2013 </col1>
<col2>0.2013 </col2>
<col3>0.0405 </col3>
<orient>1.0219 </orient>
<X>30.1280 </X>
<Y>1.5960 </Y>
</outline>
<outline>
<col1>0.4579 </col1>
<col2>0.4579 </col2>
<col3>0.2097 </col3>
<orient>84.2697 </orient>
<X>11.9232 </X>
<Y>10.0772 </Y>
</outline>
<outline>
<col1>0.9420 </col1>
<col2>0.9420 </col2>
<col3>0.8874 </col3>
<orient>25.9946 </orient>
<X>13.0642 </X>
<Y>19.7208 </Y>
</outline>
<outline>
<col1>0.6255 </col1>
<col2>0.6255 </col2>
<col3>0.3912 </col3>
<orient>85.0082 </orient>
<X>36.5891 </X>
<Y>26.5430 </Y>
</outline>
<outline>
<col1>0.4663 </col1>
<col2>0.4663 </col2>
<col3>0.2174 </col3>
<orient>72.0397 </orient>
<X>22.2883 </X>
<Y>8.7175 </Y>
</outline>
<outline>
<col1>0.2137 </col1>
<col2>0.2137 </col2>
<col3>0.0457 </col3>
<orient>19.8958 </orient>
<X>33.9241 </X>
<Y>0.2201 </Y>
</outline>
<outline>
<col1>0.1429 </col1>
<col2>0.1429 </col2>
<col3>0.0204 </col3>
<orient>71.3634 </orient>
<X>6.6780 </X>
<Y>6.4206 </Y>
</outline>
<outline>
<col1>0.3083 </col1>
<col2>0.3083 </col2>
<col3>0.0951 </col3>
<orient>45.3930 </orient>
<X>33.6603 </X>
<Y>20.0308 </Y>
</outline>
<outline>
<col1>0.9445 </col1>
<col2>0.9445 </col2>
<col3>0.8920 </col3>
<orient>56.0675 </orient>
<X>26.2027 </X>
<Y>1.4619 </Y>
</outline>
<outline>
<col1>1.2741 </col1>
<col2>1.2741 </col2>
<col3>1.6234 </col3>
<orient>70.9626 </orient>
<X>21.9966 </X>
<Y>20.6609 </Y>
</outline>
<outline>
<col1>0.6146 </col1>
<col2>0.6146 </col2>
<col3>0.3777 </col3>
<orient>89.5055 </orient>
<X>3.6499 </X>
<Y>36.1296 </Y>
</outline>
<outline>
<col1>0.1941 </col1>
<col2>0.1941 </col2>
<col3>0.0377 </col3>
<orient>137.0837 </orient>
<X>1.3688 </X>
<Y>34.7241 </Y>
</outline>
<outline>
<col1>0.7773 </col1>
<col2>0.7773 </col2>
<col3>0.6042 </col3>
<orient>23.0875 </orient>
<X>33.9811 </X>
<Y>33.6519 </Y>
</outline>
<outline>
<col1>0.0895 </col1>
<col2>0.0895 </col2>
<col3>0.0080 </col3>
<orient>79.3335 </orient>
<X>25.6656 </X>
<Y>33.8992 </Y>
</outline>
<outline>
<col1>0.9732 </col1>
<col2>0.9732 </col2>
<col3>0.9472 </col3>
<orient>37.7908 </orient>
<X>7.7549 </X>
<Y>26.3425 </Y>
</outline>
<outline>
<col1>0.4449 </col1>
<col2>0.4449 </col2>
<col3>0.1979 </col3>
<orient>62.9503 </orient>
<X>36.1894 </X>
<Y>20.8469 </Y>
</outline>
<outline>
<col1>0.1182 </col1>
<col2>0.1182 </col2>
<col3>0.0140 </col3>
<orient>66.7795 </orient>
<X>29.1867 </X>
<Y>26.9830 </Y>
</outline>
<outline>
<col1>0.4959 </col1>
<col2>0.4959 </col2>
<col3>0.2460 </col3>
<orient>80.4234 </orient>
<X>36.5653 </X>
<Y>17.9303 </Y>
</outline>
<outline>
<col1>0.8795 </col1>
<col2>0.8795 </col2>
<col3>0.7736 </col3>
<orient>6.5755 </orient>
<X>14.4347 </X>
<Y>30.2852 </Y>
</outline>
<outline>
<col1>0.7280 </col1>
<col2>0.7280 </col2>
<col3>0.5300 </col3>
<orient>64.2995 </orient>
<X>16.6963 </X>
<Y>19.6923 </Y>
</outline>
<outline>
<col1>0.2692 </col1>
<col2>0.2692 </col2>
<col3>0.0725 </col3>
<orient>39.6374 </orient>
<X>4.7665 </X>
<Y>28.3005 </Y>
</outline>
<outline>
<col1>0.4173 </col1>
<col2>0.4173 </col2>
<col3>0.1742 </col3>
<orient>22.9732 </orient>
<X>10.6022 </X>
<Y>33.0348 </Y>
</outline>
<outline>
<col1>0.5761 </col1>
<col2>0.5761 </col2>
<col3>0.3318 </col3>
<orient>43.8778 </orient>
<X>19.9298 </X>
<Y>33.4206 </Y>
</outline>
<outline>
<col1>0.2150 </col1>
<col2>0.2150 </col2>
<col3>0.0462 </col3>
<orient>2.4221 </orient>
<X>16.8249 </X>
<Y>33.9102 </Y>
</outline>
<outline>
<col1>1.1384 </col1>
<col2>1.1384 </col2>
<col3>1.2959 </col3>
<orient>73.0732 </orient>
<X>30.0595 </X>
<Y>15.9581 </Y>
</outline>
<outline>
<col1>0.4414 </col1>
<col2>0.4414 </col2>
<col3>0.1949 </col3>
<orient>10.5259 </orient>
<X>22.7818 </X>
<Y>1.7425 </Y>
</outline>
<outline>
<col1>0.0615 </col1>
<col2>0.0615 </col2>
<col3>0.0038 </col3>
<orient>16.7813 </orient>
<X>28.7125 </X>
<Y>24.6736 </Y>
</outline>
<outline>
<col1>0.9735 </col1>
<col2>0.9735 </col2>
<col3>0.9476 </col3>
<orient>61.1874 </orient>
<X>5.4718 </X>
<Y>7.4906 </Y>
</outline>
<outline>
<col1>0.7233 </col1>
<col2>0.7233 </col2>
<col3>0.5231 </col3>
<orient>34.2236 </orient>
<X>25.7719 </X>
<Y>10.6893 </Y>
</outline>
<outline>
<col1>0.3345 </col1>
<col2>0.3345 </col2>
<col3>0.1119 </col3>
<orient>84.3702 </orient>
<X>5.1229 </X>
<Y>11.4177 </Y>
</outline>
<outline>
<col1>0.5480 </col1>
<col2>0.5480 </col2>
<col3>0.3003 </col3>
<orient>3.2892 </orient>
<X>2.0522 </X>
<Y>7.0662 </Y>
</outline>
<outline>
<col1>0.4619 </col1>
<col2>0.4619 </col2>
<col3>0.2134 </col3>
<orient>68.6033 </orient>
<X>0.1960 </X>
<Y>23.5278 </Y>
</outline>
<outline>
<col1>0.8040 </col1>
<col2>0.8040 </col2>
<col3>0.6465 </col3>
<orient>36.4814 </orient>
<X>26.6964 </X>
<Y>8.4791 </Y>
</outline>
<outline>
<col1>0.8248 </col1>
<col2>0.8248 </col2>
<col3>0.6803 </col3>
<orient>44.2015 </orient>
<X>24.6840 </X>
<Y>5.7796 </Y>
</outline>
<outline>
<col1>0.9634 </col1>
<col2>0.9634 </col2>
<col3>0.9282 </col3>
<orient>24.1532 </orient>
<X>21.0226 </X>
<Y>23.4784 </Y>
</outline>
<outline>
<col1>1.3778 </col1>
<col2>1.3778 </col2>
<col3>1.8984 </col3>
<orient>58.1777 </orient>
<X>11.6157 </X>
<Y>19.0113 </Y>
</outline>
<outline>
<col1>0.4809 </col1>
<col2>0.4809 </col2>
<col3>0.2312 </col3>
<orient>77.8607 </orient>
<X>13.1071 </X>
<Y>4.7697 </Y>
</outline>
<outline>
<col1>1.3728 </col1>
<col2>1.3728 </col2>
<col3>1.8846 </col3>
<orient>30.7579 </orient>
<X>4.8105 </X>
<Y>23.0029 </Y>
</outline>
<outline>
<col1>0.3436 </col1>
<col2>0.3436 </col2>
<col3>0.1180 </col3>
<orient>74.8673 </orient>
<X>28.7476 </X>
<Y>0.2010 </Y>
</outline>
<outline>
<col1>0.1506 </col1>
<col2>0.1506 </col2>
<col3>0.0227 </col3>
<orient>0.5690 </orient>
<X>10.4594 </X>
<Y>12.7601 </Y>
</outline>
<outline>
<col1>0.0505 </col1>
<col2>0.0505 </col2>
<col3>0.0026 </col3>
<orient>12.2699 </orient>
<X>3.3705 </X>
<Y>35.2645 </Y>
</outline>
<outline>
<col1>1.7157 </col1>
<col2>1.7157 </col2>
<col3>2.9436 </col3>
<orient>52.3443 </orient>
<X>19.6737 </X>
<Y>4.9135 </Y>
</outline>
<outline>
<col1>0.9646 </col1>
<col2>0.9646 </col2>
<col3>0.9304 </col3>
<orient>58.9795 </orient>
<X>6.4375 </X>
<Y>20.6073 </Y>
</outline>
<outline>
<col1>0.4580 </col1>
<col2>0.4580 </col2>
<col3>0.2097 </col3>
<orient>68.2361 </orient>
<X>22.6904 </X>
<Y>7.4976 </Y>
</outline>
<outline>
<col1>0.1727 </col1>
<col2>0.1727 </col2>
<col3>0.0298 </col3>
<orient>26.5260 </orient>
<X>6.9720 </X>
<Y>23.8550 </Y>
</outline>
<outline>
<col1>0.5761 </col1>
<col2>0.5761 </col2>
<col3>0.3319 </col3>
<orient>73.1402 </orient>
<X>33.8406 </X>
<Y>29.1401 </Y>
</outline>
<outline>
<col1>0.8421 </col1>
<col2>0.8421 </col2>
<col3>0.7092 </col3>
<orient>52.8491 </orient>
<X>0.2054 </X>
<Y>12.9719 </Y>
</outline>
<outline>
<col1>0.1238 </col1>
<col2>0.1238 </col2>
<col3>0.0153 </col3>
<orient>55.5270 </orient>
<X>1.1429 </X>
<Y>16.5375 </Y>
</outline>
<outline>
<col1>1.0532 </col1>
<col2>1.0532 </col2>
<col3>1.1091 </col3>
<orient>41.9231 </orient>
<X>21.4347 </X>
<Y>5.6596 </Y>
</outline>
<outline>
<col1>1.0015 </col1>
<col2>1.0015 </col2>
<col3>1.0030 </col3>
<orient>19.6664 </orient>
<X>18.1673 </X>
<Y>11.1482 </Y>
</outline>
<outline>
<col1>0.1518 </col1>
<col2>0.1518 </col2>
<col3>0.0230 </col3>
<orient>12.5178 </orient>
<X>5.9626 </X>
<Y>2.9031 </Y>
</outline>
<outline>
<col1>0.2273 </col1>
<col2>0.2273 </col2>
<col3>0.0517 </col3>
<orient>59.6766 </orient>
<X>4.1307 </X>
<Y>15.2497 </Y>
</outline>
<outline>
<col1>0.3778 </col1>
<col2>0.3778 </col2>
<col3>0.1427 </col3>
<orient>22.9727 </orient>
<X>11.5534 </X>
<Y>15.6904 </Y>
</outline>
<outline>
<col1>0.3221 </col1>
<col2>0.3221 </col2>
<col3>0.1038 </col3>
<orient>1.2635 </orient>
<X>4.4913 </X>
<Y>30.4969 </Y>
</outline>
<outline>
<col1>0.7457 </col1>
<col2>0.7457 </col2>
<col3>0.5561 </col3>
<orient>62.9496 </orient>
<X>33.6979 </X>
<Y>12.6647 </Y>
</outline>
<outline>
<col1>0.0586 </col1>
<col2>0.0586 </col2>
<col3>0.0034 </col3>
<orient>70.5954 </orient>
<X>9.4733 </X>
<Y>18.0859 </Y>
</outline>
<outline>
<col1>0.1883 </col1>
<col2>0.1883 </col2>
<col3>0.0355 </col3>
<orient>20.2171 </orient>
<X>6.5711 </X>
<Y>20.8132 </Y>
</outline>
<outline>
<col1>0.8617 </col1>
<col2>0.8617 </col2>
<col3>0.7425 </col3>
<orient>34.2805 </orient>
<X>13.3006 </X>
<Y>11.1737 </Y>
</outline>
<outline>
<col1>0.2461 </col1>
<col2>0.2461 </col2>
<col3>0.0606 </col3>
<orient>3.5285 </orient>
<X>22.7473 </X>
<Y>33.8907 </Y>
</outline>
<outline>
<col1>0.4803 </col1>
<col2>0.4803 </col2>
<col3>0.2307 </col3>
<orient>81.9836 </orient>
<X>3.4450 </X>
<Y>13.3820 </Y>
</outline>
<outline>
<col1>0.2888 </col1>
<col2>0.2888 </col2>
<col3>0.0834 </col3>
<orient>24.7798 </orient>
<X>2.9007 </X>
<Y>0.9629 </Y>
</outline>
<outline>
<col1>0.4804 </col1>
<col2>0.4804 </col2>
<col3>0.2308 </col3>
<orient>2.1804 </orient>
<X>0.2562 </X>
<Y>35.0304 </Y>
</outline>
<outline>
<col1>0.3908 </col1>
<col2>0.3908 </col2>
<col3>0.1527 </col3>
<orient>56.7804 </orient>
<X>28.3394 </X>
<Y>2.5630 </Y>
</outline>
<outline>
<col1>0.6687 </col1>
<col2>0.6687 </col2>
<col3>0.4472 </col3>
<orient>18.4575 </orient>
<X>32.1428 </X>
<Y>31.9208 </Y>
</outline>
<outline>
<col1>0.6842 </col1>
<col2>0.6842 </col2>
<col3>0.4681 </col3>
<orient>13.3038 </orient>
<X>27.5672 </X>
<Y>34.6983 </Y>
</outline>
<outline>
<col1>0.0590 </col1>
<col2>0.0590 </col2>
<col3>0.0035 </col3>
<orient>13.2918 </orient>
<X>28.0643 </X>
<Y>9.8517 </Y>
</outline>
<outline>
<col1>1.1849 </col1>
<col2>1.1849 </col2>
<col3>1.4041 </col3>
<orient>62.0370 </orient>
<X>33.4346 </X>
<Y>16.8733 </Y>
</outline>
<outline>
<col1>0.5352 </col1>
<col2>0.5352 </col2>
<col3>0.2864 </col3>
<orient>22.6536 </orient>
<X>10.7719 </X>
<Y>21.0501 </Y>
</outline>
<outline>
<col1>0.7945 </col1>
<col2>0.7945 </col2>
<col3>0.6313 </col3>
<orient>79.7603 </orient>
<X>33.2126 </X>
<Y>35.9393 </Y>
</outline>
<outline>
<col1>0.9417 </col1>
<col2>0.9417 </col2>
<col3>0.8868 </col3>
<orient>16.2589 </orient>
<X>4.8618 </X>
<Y>15.4564 </Y>
</outline>
<outline>
<col1>1.0531 </col1>
<col2>1.0531 </col2>
<col3>1.1091 </col3>
<orient>167.4026 </orient>
<X>26.8539 </X>
<Y>13.9833 </Y>
</outline>
<outline>
<col1>0.6101 </col1>
<col2>0.6101 </col2>
<col3>0.3723 </col3>
<orient>63.7139 </orient>
<X>0.0300 </X>
<Y>4.6020 </Y>
</outline>
<outline>
<col1>0.4300 </col1>
<col2>0.4300 </col2>
<col3>0.1849 </col3>
<orient>25.5724 </orient>
<X>30.6403 </X>
<Y>2.2576 </Y>
</outline>
<outline>
<col1>0.6098 </col1>
<col2>0.6098 </col2>
<col3>0.3718 </col3>
<orient>57.0554 </orient>
<X>24.0443 </X>
<Y>10.2817 </Y>
</outline>
<outline>
<col1>1.0032 </col1>
<col2>1.0032 </col2>
<col3>1.0065 </col3>
<orient>64.1031 </orient>
<X>8.3644 </X>
<Y>9.6391 </Y>
</outline>
<outline>
<col1>0.3644 </col1>
<col2>0.3644 </col2>
<col3>0.1328 </col3>
<orient>63.7089 </orient>
<X>30.3148 </X>
<Y>21.5191 </Y>
</outline>
<outline>
<col1>0.1840 </col1>
<col2>0.1840 </col2>
<col3>0.0339 </col3>
<orient>2.1951 </orient>
<X>12.0379 </X>
<Y>14.3693 </Y>
</outline>
<outline>
<col1>0.2681 </col1>
<col2>0.2681 </col2>
<col3>0.0719 </col3>
<orient>11.1540 </orient>
<X>36.1215 </X>
<Y>1.2464 </Y>
</outline>
<outline>
<col1>0.1692 </col1>
<col2>0.1692 </col2>
<col3>0.0286 </col3>
<orient>57.6808 </orient>
<X>25.2490 </X>
<Y>32.1141 </Y>
</outline>
<outline>
<col1>0.7150 </col1>
<col2>0.7150 </col2>
<col3>0.5112 </col3>
<orient>34.6137 </orient>
<X>27.3485 </X>
<Y>1.9375 </Y>
</outline>
<outline>
<col1>0.5149 </col1>
<col2>0.5149 </col2>
<col3>0.2651 </col3>
<orient>78.5134 </orient>
<X>16.4154 </X>
<Y>12.1568 </Y>
</outline>
<outline>
<col1>0.2185 </col1>
<col2>0.2185 </col2>
<col3>0.0477 </col3>
<orient>51.6265 </orient>
<X>31.6508 </X>
<Y>25.5942 </Y>
</outline>
<outline>
<col1>0.5183 </col1>
<col2>0.5183 </col2>
<col3>0.2686 </col3>
<orient>61.0016 </orient>
<X>30.3153 </X>
<Y>11.3535 </Y>
</outline>
<outline>
<col1>0.0952 </col1>
<col2>0.0952 </col2>
<col3>0.0091 </col3>
<orient>138.4720 </orient>
<X>13.6106 </X>
<Y>18.5768 </Y>
</outline>
<outline>
<col1>0.1874 </col1>
<col2>0.1874 </col2>
<col3>0.0351 </col3>
<orient>45.9970 </orient>
<X>14.0404 </X>
<Y>12.1644 </Y>
</outline>
<outline>
<col1>0.6384 </col1>
<col2>0.6384 </col2>
<col3>0.4076 </col3>
<orient>3.3786 </orient>
<X>3.0936 </X>
<Y>18.3075 </Y>
</outline>
<outline>
<col1>0.5013 </col1>
<col2>0.5013 </col2>
<col3>0.2513 </col3>
<orient>82.9519 </orient>
<X>30.0781 </X>
<Y>6.9411 </Y>
</outline>
<outline>
<col1>0.3628 </col1>
<col2>0.3628 </col2>
<col3>0.1316 </col3>
<orient>58.3368 </orient>
<X>21.2603 </X>
<Y>18.2550 </Y>
</outline>
<outline>
<col1>0.3294 </col1>
<col2>0.3294 </col2>
<col3>0.1085 </col3>
<orient>65.2850 </orient>
<X>33.0059 </X>
<Y>5.0647 </Y>
</outline>
<outline>
<col1>0.1688 </col1>
<col2>0.1688 </col2>
<col3>0.0285 </col3>
<orient>65.7715 </orient>
<X>5.7053 </X>
<Y>28.9528 </Y>
</outline>
<outline>
<col1>0.2457 </col1>
<col2>0.2457 </col2>
<col3>0.0604 </col3>
<orient>78.2604 </orient>
<X>30.5729 </X>
<Y>18.7834 </Y>
</outline>
<outline>
<col1>0.3957 </col1>
<col2>0.3957 </col2>
<col3>0.1565 </col3>
<orient>146.4502 </orient>
<X>19.0058 </X>
<Y>13.3700 </Y>
</outline>
<outline>
<col1>1.4393 </col1>
<col2>1.4393 </col2>
<col3>2.0716 </col3>
<orient>56.3526 </orient>
<X>11.1951 </X>
<Y>29.7165 </Y>
</outline>
<outline>
<col1>0.1969 </col1>
<col2>0.1969 </col2>
<col3>0.0388 </col3>
<orient>11.7479 </orient>
<X>18.5710 </X>
<Y>17.3865 </Y>
</outline>
<outline>
<col1>0.2485 </col1>
<col2>0.2485 </col2>
<col3>0.0618 </col3>
<orient>60.7463 </orient>
<X>25.3029 </X>
<Y>31.7718 </Y>
</outline>
<outline>
<col1>0.5268 </col1>
<col2>0.5268 </col2>
<col3>0.2776 </col3>
<orient>21.8514 </orient>
<X>18.0975 </X>
<Y>16.3827 </Y>
</outline>
<outline>
<col1>0.9383 </col1>
<col2>0.9383 </col2>
<col3>0.8804 </col3>
<orient>144.3678 </orient>
<X>9.4907 </X>
<Y>25.3001 </Y>
</outline>
<outline>
<col1>0.7287 </col1>
<col2>0.7287 </col2>
<col3>0.5311 </col3>
<orient>15.6899 </orient>
<X>26.8285 </X>
<Y>14.6940 </Y>
</outline>
<outline>
<col1>0.6804 </col1>
<col2>0.6804 </col2>
<col3>0.4629 </col3>
<orient>27.1386 </orient>
<X>6.8932 </X>
<Y>36.1088 </Y>
</outline>
<outline>
<col1>1.8962 </col1>
<col2>1.8962 </col2>
<col3>3.5957 </col3>
<orient>25.1424 </orient>
<X>12.5569 </X>
<Y>12.4538 </Y>
</outline>
<outline>
<col1>0.3933 </col1>
<col2>0.3933 </col2>
<col3>0.1547 </col3>
<orient>69.8668 </orient>
<X>19.8687 </X>
<Y>10.8504 </Y>
</outline>
<outline>
<col1>0.5078 </col1>
<col2>0.5078 </col2>
<col3>0.2579 </col3>
<orient>37.6756 </orient>
<X>32.5777 </X>
<Y>12.4864 </Y>
</outline>
<outline>
<col1>0.4227 </col1>
<col2>0.4227 </col2>
<col3>0.1787 </col3>
<orient>52.7772 </orient>
<X>28.2867 </X>
<Y>12.5150 </Y>
</outline>
<outline>
<col1>0.8346 </col1>
<col2>0.8346 </col2>
<col3>0.6966 </col3>
<orient>30.7957 </orient>
<X>21.9827 </X>
<Y>14.0575 </Y>
</outline>
<outline>
<col1>0.3515 </col1>
<col2>0.3515 </col2>
<col3>0.1235 </col3>
<orient>68.3216 </orient>
<X>21.6121 </X>
<Y>13.2791 </Y>
</outline>
<outline>
<col1>0.1870 </col1>
<col2>0.1870 </col2>
<col3>0.0350 </col3>
<orient>79.3211 </orient>
<X>28.9752 </X>
<Y>25.4717 </Y>
</outline>
<outline>
<col1>0.1928 </col1>
<col2>0.1928 </col2>
<col3>0.0372 </col3>
<orient>70.1192 </orient>
<X>35.2431 </X>
<Y>15.7922 </Y>
</outline>
<outline>
<col1>1.3667 </col1>
<col2>1.3667 </col2>
<col3>1.8680 </col3>
<orient>42.8674 </orient>
<X>6.0857 </X>
<Y>27.1568 </Y>
</outline>
<outline>
<col1>0.2383 </col1>
<col2>0.2383 </col2>
<col3>0.0568 </col3>
<orient>75.8370 </orient>
<X>23.9731 </X>
<Y>15.7030 </Y>
</outline>
<outline>
<col1>0.8257 </col1>
<col2>0.8257 </col2>
<col3>0.6818 </col3>
<orient>151.6630 </orient>
<X>6.3853 </X>
<Y>4.3919 </Y>
</outline>
<outline>
<col1>1.0987 </col1>
<col2>1.0987 </col2>
<col3>1.2071 </col3>
<orient>11.0033 </orient>
<X>4.1946 </X>
<Y>0.3925 </Y>
</outline>
<outline>
<col1>0.3303 </col1>
<col2>0.3303 </col2>
<col3>0.1091 </col3>
<orient>74.2394 </orient>
<X>11.9710 </X>
<Y>16.5988 </Y>
</outline>
<outline>
<col1>1.1298 </col1>
<col2>1.1298 </col2>
<col3>1.2764 </col3>
<orient>1.6578 </orient>
<X>35.0780 </X>
<Y>35.3163 </Y>
</outline>
<outline>
<col1>0.6106 </col1>
<col2>0.6106 </col2>
<col3>0.3729 </col3>
<orient>68.8909 </orient>
<X>11.9003 </X>
<Y>17.8605 </Y>
</outline>
<outline>
<col1>1.0013 </col1>
<col2>1.0013 </col2>
<col3>1.0025 </col3>
<orient>35.9809 </orient>
<X>5.3563 </X>
<Y>6.9441 </Y>
</outline>
<outline>
<col1>0.1834 </col1>
<col2>0.1834 </col2>
<col3>0.0336 </col3>
<orient>62.1450 </orient>
<X>19.6554 </X>
<Y>25.2585 </Y>
</outline>
<outline>
<col1>0.4909 </col1>
<col2>0.4909 </col2>
<col3>0.2409 </col3>
<orient>70.3260 </orient>
<X>9.8206 </X>
<Y>32.6400 </Y>
</outline>
<outline>
<col1>0.7510 </col1>
<col2>0.7510 </col2>
<col3>0.5640 </col3>
<orient>14.6458 </orient>
<X>26.2852 </X>
<Y>25.0148 </Y>
</outline>
<outline>
<col1>1.5392 </col1>
<col2>1.5392 </col2>
<col3>2.3690 </col3>
<orient>30.6121 </orient>
<X>5.0088 </X>
<Y>31.7726 </Y>
</outline>
<outline>
<col1>0.4152 </col1>
<col2>0.4152 </col2>
<col3>0.1724 </col3>
<orient>7.4270 </orient>
<X>1.8199 </X>
<Y>23.0321 </Y>
</outline>
<outline>
<col1>0.3047 </col1>
<col2>0.3047 </col2>
<col3>0.0928 </col3>
<orient>44.6909 </orient>
<X>17.0186 </X>
<Y>27.6955 </Y>
</outline>
<outline>
<col1>0.4511 </col1>
<col2>0.4511 </col2>
<col3>0.2035 </col3>
<orient>69.3372 </orient>
<X>13.2715 </X>
<Y>32.3508 </Y>
</outline>
<outline>
<col1>1.1107 </col1>
<col2>1.1107 </col2>
<col3>1.2338 </col3>
<orient>61.1853 </orient>
<X>22.1877 </X>
<Y>26.3476 </Y>
</outline>
<outline>
<col1>0.8468 </col1>
<col2>0.8468 </col2>
<col3>0.7171 </col3>
<orient>3.9046 </orient>
<X>32.7606 </X>
<Y>31.7950 </Y>
</outline>
<outline>
<col1>0.2256 </col1>
<col2>0.2256 </col2>
<col3>0.0509 </col3>
<orient>17.3660 </orient>
<X>18.4066 </X>
<Y>24.9246 </Y>
</outline>
<outline>
<col1>0.5598 </col1>
<col2>0.5598 </col2>
<col3>0.3134 </col3>
<orient>25.6545 </orient>
<X>0.1201 </X>
<Y>22.0324 </Y>
</outline>
<outline>
<col1>0.2458 </col1>
<col2>0.2458 </col2>
<col3>0.0604 </col3>
<orient>75.5470 </orient>
<X>27.8162 </X>
<Y>0.3990 </Y>
</outline>
<outline>
<col1>2.6143 </col1>
<col2>2.6143 </col2>
<col3>6.8343 </col3>
<orient>79.3194 </orient>
<X>19.9914 </X>
<Y>6.1234 </Y>
</outline>
<outline>
<col1>0.2446 </col1>
<col2>0.2446 </col2>
<col3>0.0598 </col3>
<orient>23.0477 </orient>
<X>31.6996 </X>
<Y>12.3734 </Y>
</outline>
<outline>
<col1>0.2913 </col1>
<col2>0.2913 </col2>
<col3>0.0848 </col3>
<orient>40.9217 </orient>
<X>17.8825 </X>
<Y>31.5464 </Y>
</outline>
<outline>
<col1>0.8172 </col1>
<col2>0.8172 </col2>
<col3>0.6679 </col3>
<orient>59.9732 </orient>
<X>17.6837 </X>
<Y>27.4521 </Y>
</outline>
<outline>
<col1>1.6804 </col1>
<col2>1.6804 </col2>
<col3>2.8236 </col3>
<orient>28.6369 </orient>
<X>13.7398 </X>
<Y>7.5057 </Y>
</outline>
<outline>
<col1>0.3566 </col1>
<col2>0.3566 </col2>
<col3>0.1271 </col3>
<orient>77.0375 </orient>
<X>28.2103 </X>
<Y>11.5798 </Y>
</outline>
<outline>
<col1>0.7700 </col1>
<col2>0.7700 </col2>
<col3>0.5929 </col3>
<orient>62.7088 </orient>
<X>15.6898 </X>
<Y>35.6557 </Y>
</outline>
<outline>
<col1>0.4058 </col1>
<col2>0.4058 </col2>
<col3>0.1647 </col3>
<orient>11.4238 </orient>
<X>18.5375 </X>
<Y>7.1307 </Y>
</outline>
<outline>
<col1>0.9391 </col1>
<col2>0.9391 </col2>
<col3>0.8820 </col3>
<orient>76.4782 </orient>
<X>26.6467 </X>
<Y>12.6061 </Y>
</outline>
<outline>
<col1>0.0934 </col1>
<col2>0.0934 </col2>
<col3>0.0087 </col3>
<orient>85.1114 </orient>
<X>7.2251 </X>
<Y>18.1858 </Y>
</outline>
<outline>
<col1>0.2281 </col1>
<col2>0.2281 </col2>
<col3>0.0520 </col3>
<orient>35.5393 </orient>
<X>27.8047 </X>
<Y>31.1471 </Y>
</outline>
<outline>
<col1>1.1031 </col1>
<col2>1.1031 </col2>
<col3>1.2168 </col3>
<orient>14.0917 </orient>
<X>16.8662 </X>
<Y>23.4872 </Y>
</outline>
<outline>
<col1>0.8448 </col1>
<col2>0.8448 </col2>
<col3>0.7136 </col3>
<orient>31.6047 </orient>
<X>12.9566 </X>
<Y>21.3157 </Y>
</outline>
<outline>
<col1>0.1747 </col1>
<col2>0.1747 </col2>
<col3>0.0305 </col3>
<orient>77.8063 </orient>
<X>22.0192 </X>
<Y>4.4622 </Y>
</outline>
<outline>
<col1>1.3364 </col1>
<col2>1.3364 </col2>
<col3>1.7860 </col3>
<orient>18.6833 </orient>
<X>21.8478 </X>
<Y>35.3888 </Y>
</outline>
<outline>
<col1>0.9276 </col1>
<col2>0.9276 </col2>
<col3>0.8604 </col3>
<orient>48.9454 </orient>
<X>8.7859 </X>
<Y>12.9446 </Y>
</outline>
<outline>
<col1>0.3886 </col1>
<col2>0.3886 </col2>
<col3>0.1510 </col3>
<orient>76.0050 </orient>
<X>35.0320 </X>
<Y>9.4642 </Y>
</outline>
<outline>
<col1>0.4527 </col1>
<col2>0.4527 </col2>
<col3>0.2049 </col3>
<orient>72.2447 </orient>
<X>33.2502 </X>
<Y>26.6017 </Y>
</outline>
<outline>
<col1>0.2891 </col1>
<col2>0.2891 </col2>
<col3>0.0836 </col3>
<orient>62.0958 </orient>
<X>17.2493 </X>
<Y>24.8725 </Y>
</outline>
</size1>
<notes>
<li>Synthetic rock: blocks 1 : 6 : 6, n(L) = N_V/C exp(-L/C) with N_V = 7.40741, C = 0.3, L &gt;= 0.015, foliation parallel to the section (spread 0 deg)</li>
<li>Truth: C = 0.300, ln n0 = 3.21, volume 20.0 %.</li>
<li>Calculated by this program with the settings above and seed 1 (C = -1/slope and ln n0 of the regression over the intervals it selects):</li>
<li>Standard correction: C = 0.310, ln n0 = 3.17, CSD volume 20.5 ± 3.6 %, with 3 warning(s)</li>
<li>Full kernel correction: C = 0.294, ln n0 = 3.34, CSD volume 18.9 ± 2.7 %, with 1 warning(s)</li>
<li>A method&apos;s difference from the truth is its bias on this rock and the chance of one section: the standard correction is known to overestimate the small crystals, and with them the volume.</li>
</notes>
</CSD_data>
